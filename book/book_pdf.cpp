// SPDX-License-Identifier: MIT
#include "book/book_pdf.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>
#include <variant>

#include "base/exception.h"
#include "book/book_page.h"
#include "book/book_plan.h"
#include "book/book_request.h"
#include "book/messages_once.h"
#include "book/book_finish.h"
#include "book/picture_streams.h"
#include "book/temporary_file.h"
#include "book/qt_out_of_memory.h"
#include "model/quarn.h"
#include "picture/picture_files.h"
#include "picture/file_replacement_device.h"

namespace {

// Memory kept back while the book is written and given up just before the writer ends the book,
// finished or not, so that its ending (which allocates) has room even when memory ran out.
constexpr size_t kEndingReserve = size_t{8} << 20;

constexpr double kPointsPerMillimetre = 72 / 25.4;

class PdfBook {
 public:
  PdfBook(const std::string& path, const BookPlan& plan, const PictureSheet& sheet)
      : plan_(plan), sheet_(sheet), file_(path), reserve_(new char[kEndingReserve]) {
    const BookSettings& settings = plan.request.settings;
    try {
      pictures_ = std::make_unique<PictureStreams>(sheet.Image());
      qtFile_.reset(UnnamedTemporaryFile());
    } catch (const EOutOfMemory&) {
      throw;
    } catch (const Exception& e) {
      file_.Fail(e.Message());
    }
    if (!qtPages_.open(fileno(qtFile_.get()), QIODevice::WriteOnly, QFile::DontCloseHandle)) {
      file_.Fail("the PDF writer's file cannot be opened");
    }
    writer_ = std::make_unique<QPdfWriter>(&qtPages_);
    writer_->setCreator(QStringLiteral("korvane-maze " KORVANE_VERSION));
    writer_->setTitle(settings.title.empty() ? QStringLiteral("迷路")
                                             : QString::fromStdString(settings.title));
    // Everything is placed from the paper's corner: the margins differ between facing pages.
    writer_->setPageLayout(
        QPageLayout(QPageSize(QSizeF(settings.paper.width, settings.paper.height),
                              QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                    plan.pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    if (!painter_->begin(writer_.get())) file_.Fail("the PDF writer could not start");
    // Sharp pixels, and the picture's own pixels in the file.
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->setRenderHint(QPainter::LosslessImageRendering, true);
  }

  // An unfinished book: the writer ends into the temporary file, which goes with the
  // replacement. After an allocation failed inside Qt's writer its state is unknown and ending it
  // may throw again (from QPainter's destructor, which would end the process): its painter and
  // writer are then given up, a leak once memory has run out rather than a crash.
  ~PdfBook() {
    if (!painter_ || !painter_->isActive()) return;
    if (!writerFailed_) {
      reserve_.reset();  // room for the writer's ending
      try {
        painter_->end();
        return;
      } catch (...) {
      }
    }
    (void)painter_.release();
    (void)writer_.release();
  }
  PdfBook(const PdfBook&) = delete;
  PdfBook& operator=(const PdfBook&) = delete;

  // Pages up to `page` (from 1), the last painted with these mazes; those before it blank.
  void PaintPage(int page, const BookMazes& mazes) {
    while (pageCount_ < page) {
      NewPage();
      if (pageCount_ == page) {
        InWriter([&] {
          PaintBookPage(*painter_, plan_, sheet_, mazes, page,
                        [this](const MazeCodes& band, int factor) { return StandIn(band, factor); });
        });
      }
      file_.Check();
    }
  }

  // Ends the last page and puts the file in place.
  void Finish() {
    const BookMazes none;
    PaintPage(plan_.PageCount(), none);
    // The ending embeds the fonts, where Qt does not survive a failed allocation: it gets the
    // memory kept back for it.
    reserve_.reset();
    bool ended = false;
    InWriter([&] { ended = painter_->end(); });
    if (!qtPages_.flush() || qtPages_.error() != QFileDevice::NoError) {
      file_.Fail("the PDF writer's file cannot be written: " + qtPages_.errorString().toStdString());
    }
    if (!ended) file_.Fail("the PDF writer could not finish");
    // Qt's writer and its fonts are done with: their memory goes to the finish.
    painter_.reset();
    writer_.reset();
    FinishFile();
    file_.Commit();
  }

  [[noreturn]] void Fail(const std::string& reason) const { file_.Fail(reason); }

 private:
  // Runs calls into Qt's PDF writer, noting when one of them throws.
  template <typename Calls>
  void InWriter(Calls calls) {
    writerFailed_ = true;
    try {
      calls();
    } catch (const EOutOfMemory&) {
      throw;
    } catch (const Exception&) {
      writerFailed_ = false;  // ours (a picture's stream not written): the writer can still end
      throw;
    }
    qtMemory_.Check();  // an image Qt had no memory for is left out of the page with a warning
    writerFailed_ = false;
  }

  // A picture made into its stream and its stand-in for Qt's page; a failure to write the
  // stream fails the book, named with its file.
  QImage StandIn(const MazeCodes& band, int factor) {
    try {
      return PictureStandIn(pictures_->Add(band, factor));
    } catch (const EOutOfMemory&) {
      throw;
    } catch (const Exception& e) {
      file_.Fail(e.Message());
    }
  }

  void NewPage() {
    bool added = true;
    InWriter([&] {
      if (pageCount_++ > 0) added = writer_->newPage();
    });
    if (!added) file_.Fail("the PDF writer could not add a page");
  }

  // The pictures put in, and what Qt's writer cannot say.
  void FinishFile() {
    BookFinish finish;
    finish.width = plan_.pages.width * kPointsPerMillimetre;
    finish.height = plan_.pages.height * kPointsPerMillimetre;
    finish.author = plan_.request.settings.author;
    for (const BookOutlineEntry& entry : plan_.Outline()) {
      finish.outline.push_back({entry.title, entry.page});
    }
    try {
      FinishBook(qtFile_.get(), *pictures_, finish, file_.Device());
    } catch (const EOutOfMemory&) {
      throw;
    } catch (const Exception& e) {
      file_.Check();  // a failed write is the better reason
      file_.Fail(e.Message());  // named with the file, as every failure of the writer is
    }
    file_.Check();
  }

  const BookPlan& plan_;
  const PictureSheet& sheet_;
  FileReplacementDevice file_;
  // Qt's writer writes the pages into a temporary file, the pictures wait in another; the
  // finished book is made of both.
  std::unique_ptr<PictureStreams> pictures_;
  std::unique_ptr<FILE, int (*)(FILE*)> qtFile_{nullptr, &std::fclose};
  QFile qtPages_;
  QtOutOfMemoryWatch qtMemory_;
  std::unique_ptr<char[]> reserve_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_ = std::make_unique<QPainter>();
  bool writerFailed_ = false;
  int pageCount_ = 0;
};

}  // namespace

void WriteBookPdf(const std::string& path, const BookPlan& plan, const PictureSheet& sheet,
                  const BookProgress& progress, const std::atomic<bool>& cancel) {
  PdfBook book(path, plan, sheet);
  MessagesOnce warnings;
  const int count = plan.contents.count;
  const bool withAnswers = plan.sequence.answerPages > 0;
  const int steps = (withAnswers ? 2 : 1) * count;
  // The puzzles, then the answers, each page painted once its mazes are built.
  for (const bool answers : {false, true}) {
    if (answers && !withAnswers) break;
    BookMazes mazes;
    int page = answers ? plan.sequence.firstAnswerPage : plan.sequence.firstPuzzlePage;
    if (!answers && plan.sequence.titlePages > 0) book.PaintPage(1, mazes);
    ForEachBookMaze(plan.request, [&](int k, quarn& maze) {
      if (cancel) return false;
      if (answers) {
        maze.Solve();
        mazes.SetAnswer(k, MazeCodes(maze));
      } else {
        mazes.SetPuzzle(k, MazeCodes(maze));
      }
      if (progress) progress((answers ? count : 0) + k + 1, steps);
      const BookPlan::Mazes on = plan.MazesOn(page);
      if (k + 1 == on.first + on.count) {
        book.PaintPage(page++, mazes);
        mazes.Forget();
      }
      return true;
    });
    if (cancel) book.Fail("cancelled");
  }
  book.Finish();
}

void WriteBookPdf(const std::string& path, const BookRequest& request, const PictureSheet& sheet,
                  const BookProgress& progress, const std::atomic<bool>& cancel) {
  const std::variant<BookPlan, BookRefusal> planned = PlanBook(request);
  if (const BookPlan* plan = std::get_if<BookPlan>(&planned)) {
    WriteBookPdf(path, *plan, sheet, progress, cancel);
  } else {
    throw Exception("cannot write " + path + ": the book's settings are refused");
  }
}
