// SPDX-License-Identifier: MIT
#include "book/puzzle_book.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "base/exception.h"
#include "base/message_dlg.h"
#include "book/book_font.h"
#include "book/book_sequence.h"
#include "book/book_type.h"
#include "book/pdf_update.h"
#include "book/pixel_blocks.h"
#include "picture/file_replacement_device.h"
#include "picture/maze_codes.h"
#include "picture/picture_files.h"
#include "picture/sheet_format.h"

namespace {

// A picture is handed to the PDF writer in bands of whole tile rows of at most this many pixels
// (as enlarged): the writer makes two colour copies of each image it embeds, which for the
// largest maze would be gigabytes. Bands of 4 MB in 32-bit colour are also three times faster
// than of 16 MB: the copies are made in memory the allocator keeps, not mapped and faulted in
// anew for each band.
constexpr int64_t kBandPixels = int64_t{1} << 20;

// Memory kept back while the book is written and given up just before the writer ends the book,
// finished or not, so that its ending (which allocates) has room even when memory ran out.
constexpr size_t kEndingReserve = size_t{8} << 20;

// A cell printed smaller than this, in millimetres, is hard to follow with a pencil.
constexpr double kSmallestCell = 1;

// The name line's rules: their thickness, and the gap between a word and its rule, in millimetres.
constexpr double kRuleWidth = 0.25;
constexpr double kRuleGap = 2;

constexpr double kPointsPerMillimetre = 72 / 25.4;

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

std::optional<std::string> CheckBookText(const BookSettings& settings,
                                         const BookContents& contents) {
  if (!BookFontFamily()) return std::nullopt;
  const std::string missing = CharactersNotShown(QString::fromStdString(settings.title));
  if (!missing.empty()) {
    return std::string("--title: the font ") + kBookFontName + " cannot show " + missing;
  }
  const BookPages pages = PlanBookPages(settings, contents.largestColumns, contents.largestRows);
  const BookSequence sequence(settings, contents.count, pages.answersPerPage);
  const BookType type = PlanBookType(settings, contents, pages, sequence);
  const std::string smallest =
      " even at " + std::to_string(static_cast<int>(kSmallestPoints)) + " pt";
  if (!settings.title.empty() && type.title.lines.isEmpty()) {
    return "--title does not fit on its page" + smallest + ": a shorter title or a larger --paper";
  }
  // Slots too low for a maze below its heading.
  for (const auto& [layout, option, n] :
       {std::tuple{pages.Puzzles(settings), "--per-page", settings.perPage},
        std::tuple{pages.Answers(settings), "--answers-per-page", pages.answersPerPage}}) {
    if (CellSize(layout, contents.largestColumns, contents.largestRows) <= 0) {
      return std::string(option) + " " + std::to_string(n) +
             " leaves no room for the mazes below their headings: fewer " + option +
             ", a larger --paper or a smaller --margin";
    }
  }
  if (type.puzzleHeading == 0 || type.label.points == 0) {
    return "the headings of " + std::to_string(settings.perPage) +
           " puzzles a page do not fit their place" + smallest +
           ": fewer --per-page, a larger --paper or a smaller --margin";
  }
  if (type.answerHeading.points == 0) {
    return "the headings of " + std::to_string(pages.answersPerPage) +
           " answers a page do not fit their place" + smallest +
           ": fewer --answers-per-page, a larger --paper or a smaller --margin";
  }
  if (type.foot == 0 || (settings.nameLine && type.nameLine == 0) || type.contents == 0) {
    return "the page's text does not fit" + smallest + ": a larger --paper or a smaller --margin";
  }
  return std::nullopt;
}

struct PuzzleBook::Book {
  Book(const std::string& path, const BookSettings& settings, const PictureSheet& pictures,
       const BookContents& contents)
      : settings(settings),
        contents(contents),
        sheet(pictures.Image()),
        pages(PlanBookPages(settings, contents.largestColumns, contents.largestRows)),
        puzzleLayout(pages.Puzzles(settings)),
        answerLayout(pages.Answers(settings)),
        sequence(settings, contents.count, pages.answersPerPage),
        file(path),
        reserve(new char[kEndingReserve]) {
    // Fonts need the program's Gui application (OffscreenApplication in korvane-maze).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      file.Fail("no Gui application for the fonts");
    }
    if (!BookFontFamily()) {
      // Font lookup fails quietly when memory runs out; that is not a missing font.
      if (!std::unique_ptr<char[]>(new (std::nothrow) char[kEndingReserve])) throw EOutOfMemory();
      file.Fail(std::string("the font ") + kBookFontName +
                " is not installed (Debian package fonts-ipafont-gothic)");
    }
    if (const std::optional<std::string> error = CheckBookText(settings, contents)) {
      throw Exception(*error);
    }
    type = PlanBookType(settings, contents, pages, sequence);
    WarnOfSmallCells();
    writer = std::make_unique<QPdfWriter>(&file.Device());
    writer->setCreator(QStringLiteral("korvane-maze " KORVANE_VERSION));
    writer->setTitle(settings.title.empty() ? QStringLiteral("迷路")
                                            : QString::fromStdString(settings.title));
    // Everything is placed from the paper's corner: the margins differ between facing pages.
    writer->setPageLayout(
        QPageLayout(QPageSize(QSizeF(settings.paper.width, settings.paper.height),
                              QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                    pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    if (!painter->begin(writer.get())) file.Fail("the PDF writer could not start");
    // Sharp pixels, and the picture's own pixels in the file.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::LosslessImageRendering, true);
  }

  // An unfinished book: the writer ends into the temporary file, which goes with the
  // replacement. After an allocation failed inside Qt's writer its state is unknown and ending it
  // may throw again (from QPainter's destructor, which would end the process): its painter and
  // writer are then given up, a leak once memory has run out rather than a crash.
  ~Book() {
    if (!painter->isActive()) return;
    if (!writerFailed) {
      reserve.reset();  // room for the writer's ending
      try {
        painter->end();
        return;
      } catch (...) {
      }
    }
    (void)painter.release();
    (void)writer.release();
  }

  // Runs calls into Qt's PDF writer, noting when one of them throws.
  template <typename Calls>
  void InWriter(Calls calls) {
    writerFailed = true;
    calls();
    writerFailed = false;
  }

  // The smallest cell of the book's mazes, puzzles and answers, said once when under 1 mm.
  void WarnOfSmallCells() const {
    double smallest = std::numeric_limits<double>::infinity();
    for (const PageLayout* layout : {&puzzleLayout, &answerLayout}) {
      smallest = std::min({smallest, CellSize(*layout, contents.firstColumns, contents.firstRows),
                           CellSize(*layout, contents.lastColumns, contents.lastRows),
                           CellSize(*layout, contents.largestColumns, contents.largestRows)});
    }
    if (smallest >= kSmallestCell) return;
    MessageDlg("cells print " + OneDecimal(smallest) +
                   " mm wide, smaller than 1 mm: fewer --per-page or --answers-per-page, a larger "
                   "--paper or smaller mazes",
               mtCustom, mbOK, 0);
  }

  // A box of the printable area of the current page in the writer's pixels.
  QRectF Pixels(const BookBox& box) const {
    const double perMillimetre = writer->resolution() / 25.4;
    const double left = pages.PrintableLeft(settings, pageCount) + box.left;
    const double top = settings.margin + box.top;
    return QRectF(left * perMillimetre, top * perMillimetre, box.width * perMillimetre,
                  box.height * perMillimetre);
  }

  // One line of text in a box, at a size that CheckBookText found to fit it.
  void Write(const BookBox& box, double points, int alignment, const QString& text) {
    painter->setFont(BookFont(points));
    painter->drawText(Pixels(box), alignment | Qt::TextSingleLine, text);
  }

  void NewPage() {
    bool added = true;
    InWriter([&] {
      if (pageCount++ > 0) added = writer->newPage();
    });
    if (!added) file.Fail("the PDF writer could not add a page");
  }

  // Blank pages up to the one before `page`: a two-sided book's right-hand starts.
  void BlanksBefore(int page) {
    while (pageCount + 1 < page) NewPage();
    file.Check();
  }

  // The next page, its number at the foot: on the outer edge of facing pages.
  void BeginNumberedPage(const PageLayout& layout) {
    NewPage();
    const int side = !settings.twoSided   ? Qt::AlignHCenter
                     : pageCount % 2 == 1 ? Qt::AlignRight
                                          : Qt::AlignLeft;
    InWriter([&] {
      Write(layout.Foot(), type.foot, side | Qt::AlignBottom, QString::number(pageCount));
    });
    file.Check();
  }

  // The title wrapped, bottom up in the upper half; what the book holds below.
  void DrawTitlePage() {
    NewPage();
    InWriter([&] {
      const BookBox area = puzzleLayout.TitleArea();
      const double line = LineHeight(type.title.points);
      double top = area.top + area.height - line * type.title.lines.size();
      for (const QString& text : type.title.lines) {
        Write({area.left, top, area.width, line}, type.title.points, Qt::AlignCenter, text);
        top += line;
      }
      const BookBox below = puzzleLayout.ContentsArea();
      const double contentsLine = LineHeight(type.contents);
      const double first = below.top + below.height / 8;
      Write({below.left, first, below.width, contentsLine}, type.contents, Qt::AlignCenter,
            ContentsCount(contents));
      Write({below.left, first + contentsLine, below.width, contentsLine}, type.contents,
            Qt::AlignCenter, ContentsSizes(contents));
    });
    file.Check();
  }

  // 名前 and 日付, each before a rule to write on.
  void DrawNameLine() {
    const BookBox band = puzzleLayout.NameLine();
    const double baseline = band.top + band.height * 2 / 3;
    const double textHeight = LineHeight(type.nameLine);
    const auto field = [&](const char* word, double left, double right) {
      const QString text = QString::fromUtf8(word);
      const double width = TextWidth(text, type.nameLine);
      Write({left, baseline - textHeight, width * 1.1, textHeight}, type.nameLine,
            Qt::AlignLeft | Qt::AlignBottom, text);
      const QRectF rule = Pixels({left + width + kRuleGap, baseline, 0, 0});
      const QRectF end = Pixels({right, baseline, 0, 0});
      painter->drawLine(rule.topLeft(), end.topLeft());
    };
    InWriter([&] {
      painter->save();
      painter->setPen(QPen(Qt::black, kRuleWidth * writer->resolution() / 25.4));
      const double split = band.left + band.width * 0.62;
      field(kNameWord, band.left, split - kRuleGap * 2);
      field(kDateWord, split, band.left + band.width);
      painter->restore();
    });
  }

  // Lines of text one below the other from the top of a box, centred across it.
  void WriteLines(const BookBox& box, const QStringList& lines, double points) {
    double top = box.top;
    for (const QString& line : lines) {
      Write({box.left, top, box.width, LineHeight(points)}, points, Qt::AlignHCenter | Qt::AlignTop,
            line);
      top += LineHeight(points);
    }
  }

  // The maze's heading (and, for a puzzle, its label below), then its picture in bands, each
  // drawn from the maze's own codes and enlarged to print at kPrintPpi.
  void DrawMaze(const PageLayout& layout, int slot, const QStringList& heading,
                double headingPoints, const QStringList& label, const quarn& maze) {
    BookBox band = layout.Heading(slot);
    InWriter([&] {
      WriteLines(band, heading, headingPoints);
      band.top += heading.size() * LineHeight(headingPoints);
      WriteLines(band, label, type.label.points);
    });
    const int n = sheet.tileSize;
    const double pixelsWide = static_cast<double>(maze.width) * n;
    const BookBox box = layout.Picture(slot, pixelsWide, static_cast<double>(maze.height) * n);
    const int factor = BlockFactor(pixelsWide, box.width, kPrintPpi);
    const double rowHeight = box.height / maze.height;
    const int64_t rowPixels = int64_t{maze.width} * n * n * factor * factor;
    const int bandRows = static_cast<int>(std::max<int64_t>(1, kBandPixels / rowPixels));
    for (int top = 0; top < maze.height; top += bandRows) {
      const int rows = std::min(bandRows, maze.height - top);
      const BookBox part{box.left, box.top + top * rowHeight, box.width, rows * rowHeight};
      const QImage picture =
          InFewestBits(EnlargeByBlocks(DrawMazeImage(MazeCodes(maze, top, rows), sheet), factor));
      InWriter([&] { painter->drawImage(Pixels(part), picture); });
    }
    file.Check();
  }

  // What Qt's writer cannot say, appended to its finished file.
  void AddMetadata() {
    PdfAdditions additions;
    additions.width = pages.width * kPointsPerMillimetre;
    additions.height = pages.height * kPointsPerMillimetre;
    additions.author = settings.author;
    if (sequence.titlePages > 0) additions.outline.push_back({settings.title, 1});
    additions.outline.push_back({"迷路", sequence.firstPuzzlePage});
    additions.outline.push_back({"答え", sequence.firstAnswerPage});
    std::string update;
    try {
      update =
          PdfUpdate([this](uint64_t offset, size_t size) { return file.ReadBack(offset, size); },
                    file.Written(), additions);
    } catch (const EOutOfMemory&) {
      throw;
    } catch (const Exception& e) {
      file.Fail(e.Message());  // named with the file, as every failure of the writer is
    }
    file.Device().write(update.data(), static_cast<qint64>(update.size()));
  }

  const BookSettings settings;
  const BookContents contents;
  const SheetImage& sheet;
  const BookPages pages;
  const PageLayout puzzleLayout;
  const PageLayout answerLayout;
  const BookSequence sequence;
  BookType type;
  FileReplacementDevice file;
  std::unique_ptr<char[]> reserve;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<QPainter> painter = std::make_unique<QPainter>();
  bool writerFailed = false;
  int pageCount = 0;
  int puzzles = 0;
  int answers = 0;
};

PuzzleBook::PuzzleBook(const std::string& path, const BookSettings& settings,
                       const PictureSheet& sheet, const BookContents& contents)
    : book_(std::make_unique<Book>(path, settings, sheet, contents)) {
  // Drawn once the book is whole, so that a failure here ends it through its destructor.
  if (!settings.title.empty()) book_->DrawTitlePage();
}

PuzzleBook::~PuzzleBook() = default;

void PuzzleBook::AddPuzzle(const quarn& maze) {
  Book& b = *book_;
  const int slot = b.puzzles++ % b.settings.perPage;
  if (slot == 0) {
    b.BlanksBefore(b.sequence.PuzzlePage(b.puzzles));
    b.BeginNumberedPage(b.puzzleLayout);
    if (b.settings.nameLine) b.DrawNameLine();
  }
  const BrokenText label = PuzzleLabel(QString::number(b.contents.first + b.puzzles - 1),
                                       QString::number(maze.width), QString::number(maze.height));
  b.DrawMaze(b.puzzleLayout, slot, {PuzzleHeading(QString::number(b.puzzles))},
             b.type.puzzleHeading, label.Lines(b.type.label.lines), maze);
}

void PuzzleBook::AddAnswer(const quarn& maze) {
  Book& b = *book_;
  const int slot = b.answers++ % b.pages.answersPerPage;
  if (slot == 0) {
    b.BlanksBefore(b.sequence.AnswerPage(b.answers));
    b.BeginNumberedPage(b.answerLayout);
  }
  const BrokenText heading =
      AnswerHeading(QString::number(b.answers), QString::number(b.sequence.PuzzlePage(b.answers)));
  b.DrawMaze(b.answerLayout, slot, heading.Lines(b.type.answerHeading.lines),
             b.type.answerHeading.points, {}, maze);
}

void PuzzleBook::Finish() {
  Book& b = *book_;
  b.BlanksBefore(b.sequence.pageCount + 1);
  // The ending embeds the fonts, where Qt does not survive a failed allocation: it gets the
  // memory kept back for it.
  b.reserve.reset();
  bool ended = false;
  b.InWriter([&] { ended = b.painter->end(); });
  if (!ended) {
    b.file.Check();  // a failed write is the better reason
    b.file.Fail("the PDF writer could not finish");
  }
  b.file.Check();
  b.AddMetadata();
  b.file.Commit();
}
