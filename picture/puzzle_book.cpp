// SPDX-License-Identifier: MIT
#include "picture/puzzle_book.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/shown_text.h"
#include "picture/file_replacement_device.h"
#include "picture/maze_codes.h"
#include "picture/picture_files.h"
#include "picture/sheet_format.h"

namespace {

const char kFont[] = "IPAPGothic";
constexpr int kHeadingPoints = 16;
constexpr int kFootPoints = 10;
constexpr int kTitlePoints = 32;
constexpr int kTitleSmallestPoints = 8;
constexpr int kContentsPoints = 16;

// A picture is handed to the PDF writer in bands of whole tile rows of at most this many pixels:
// the writer makes two colour copies of each image it embeds, which for the largest maze would
// be gigabytes.
constexpr int64_t kBandPixels = int64_t{1} << 22;

// Memory kept back while the book is written and given up just before the writer ends the book,
// finished or not, so that its ending (which allocates) has room even when memory ran out.
constexpr size_t kEndingReserve = size_t{8} << 20;

QFont FontOf(int points) {
  QFont font(QString::fromLatin1(kFont));
  font.setPointSize(points);
  return font;
}

// The characters of text that the font has no glyph for, each once, as "X (U+XXXX)"; a control
// character by its code alone.
std::string CharactersNotIn(const QFont& font, const QString& text) {
  const QRawFont raw = QRawFont::fromFont(font);
  std::vector<char32_t> missing;
  for (const char32_t c : text.toUcs4()) {
    if ((IsControlCharacter(c) || !raw.supportsCharacter(c)) &&
        std::find(missing.begin(), missing.end(), c) == missing.end()) {
      missing.push_back(c);
    }
  }
  std::string named;
  for (const char32_t c : missing) {
    named +=
        (named.empty() ? "" : ", ") +
        (IsControlCharacter(c) ? std::string() : QString::fromUcs4(&c, 1).toStdString() + " ") +
        "(" + CharacterCode(c) + ")";
  }
  return named;
}

QString SizeText(int columns, int rows) { return QStringLiteral("%1 × %2").arg(columns).arg(rows); }

}  // namespace

struct PuzzleBook::Book {
  Book(const std::string& path, const BookSettings& settings, const PictureSheet& pictures,
       const BookContents& contents)
      : settings(settings),
        contents(contents),
        sheet(pictures.Image()),
        pages(PlanBookPages(settings, contents.largestColumns, contents.largestRows)),
        puzzleLayout(pages.Puzzles(settings)),
        answerLayout(pages.Answers(settings)),
        file(path),
        reserve(new char[kEndingReserve]) {
    // Fonts need the program's Gui application (OffscreenApplication in korvane-maze).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      file.Fail("no Gui application for the fonts");
    }
    if (QFontInfo(FontOf(kHeadingPoints)).family() != kFont) {
      // Font lookup fails quietly when memory runs out; that is not a missing font.
      if (!std::unique_ptr<char[]>(new (std::nothrow) char[kEndingReserve])) throw EOutOfMemory();
      file.Fail(std::string("the font ") + kFont +
                " is not installed (Debian package fonts-ipafont-gothic)");
    }
    const std::string missing =
        CharactersNotIn(FontOf(kTitlePoints), QString::fromStdString(settings.title));
    if (!missing.empty()) {
      file.Fail(std::string("the font ") + kFont + " cannot show " + missing + " of the title");
    }
    writer = std::make_unique<QPdfWriter>(&file.Device());
    writer->setCreator(QStringLiteral("korvane-maze " KORVANE_VERSION));
    writer->setTitle(settings.title.empty() ? QStringLiteral("迷路")
                                            : QString::fromStdString(settings.title));
    const double m = settings.margin;
    writer->setPageLayout(
        QPageLayout(QPageSize(QSizeF(settings.paper.width, settings.paper.height),
                              QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                    pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(m, m, m, m), QPageLayout::Millimeter));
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

  QRectF Pixels(const BookBox& box) const {
    const double perMillimetre = writer->resolution() / 25.4;
    return QRectF(box.left * perMillimetre, box.top * perMillimetre, box.width * perMillimetre,
                  box.height * perMillimetre);
  }

  QRectF Printable() const {
    return QRectF(QPointF(0, 0),
                  QSizeF(writer->pageLayout().paintRectPixels(writer->resolution()).size()));
  }

  void Write(const QRectF& where, int points, int alignment, const QString& text) {
    painter->setFont(FontOf(points));
    painter->drawText(where, alignment, text);
  }

  // A new page, numbered at its foot unless it is the title page.
  void BeginPage(const PageLayout& layout, bool numbered) {
    bool added = true;
    InWriter([&] {
      if (pageCount++ > 0) added = writer->newPage();
      if (numbered) {
        Write(Pixels(layout.Foot()), kFootPoints, Qt::AlignHCenter | Qt::AlignBottom,
              QString::number(pageCount));
      }
    });
    if (!added) file.Fail("the PDF writer could not add a page");
    file.Check();
  }

  // The title large in the upper half, made smaller until it fits; what the book holds below.
  void DrawTitlePage() {
    BeginPage(puzzleLayout, false);
    InWriter([&] { DrawTitle(); });
    file.Check();
  }

  void DrawTitle() {
    const QRectF area = Printable();
    const QRectF titleArea(area.left(), area.top(), area.width(), area.height() / 2);
    const QString title = QString::fromStdString(settings.title);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    int points = kTitlePoints;
    for (; points > kTitleSmallestPoints; --points) {
      painter->setFont(FontOf(points));
      if (titleArea.contains(painter->boundingRect(titleArea, flags, title))) break;
    }
    Write(titleArea, points, flags, title);
    QString sizes = SizeText(contents.firstColumns, contents.firstRows);
    if (contents.lastColumns != contents.firstColumns || contents.lastRows != contents.firstRows) {
      sizes += QStringLiteral(" 〜 ") + SizeText(contents.lastColumns, contents.lastRows);
    }
    const QRectF below(area.left(), area.top() + area.height() / 2, area.width(),
                       area.height() / 2);
    Write(below.adjusted(0, below.height() / 8, 0, 0), kContentsPoints,
          Qt::AlignHCenter | Qt::AlignTop,
          QStringLiteral("迷路 %1 問\n%2 マス").arg(contents.count).arg(sizes));
  }

  // The maze's heading, then its picture in bands, each drawn from the maze's own codes.
  void DrawMaze(const PageLayout& layout, int slot, const QString& heading, const quarn& maze) {
    InWriter([&] {
      Write(Pixels(layout.Heading(slot)), kHeadingPoints, Qt::AlignHCenter | Qt::AlignTop, heading);
    });
    const int n = sheet.tileSize;
    const BookBox box = layout.Picture(slot, static_cast<double>(maze.width) * n,
                                       static_cast<double>(maze.height) * n);
    const double rowHeight = box.height / maze.height;
    const int64_t rowPixels = int64_t{maze.width} * n * n;
    const int bandRows = static_cast<int>(std::max<int64_t>(1, kBandPixels / rowPixels));
    for (int top = 0; top < maze.height; top += bandRows) {
      const int rows = std::min(bandRows, maze.height - top);
      const BookBox band{box.left, box.top + top * rowHeight, box.width, rows * rowHeight};
      const QImage picture = DrawMazeImage(MazeCodes(maze, top, rows), sheet);
      InWriter([&] { painter->drawImage(Pixels(band), picture); });
    }
    file.Check();
  }

  const BookSettings settings;
  const BookContents contents;
  const SheetImage& sheet;
  const BookPages pages;
  const PageLayout puzzleLayout;
  const PageLayout answerLayout;
  FileReplacementDevice file;
  std::unique_ptr<char[]> reserve;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<QPainter> painter = std::make_unique<QPainter>();
  bool writerFailed = false;
  const int titlePages = settings.title.empty() ? 0 : 1;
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
  if (slot == 0) b.BeginPage(b.puzzleLayout, true);
  b.DrawMaze(b.puzzleLayout, slot, QStringLiteral("迷路 %1").arg(b.puzzles), maze);
}

void PuzzleBook::AddAnswer(const quarn& maze) {
  Book& b = *book_;
  const int slot = b.answers++ % b.pages.answersPerPage;
  if (slot == 0) b.BeginPage(b.answerLayout, true);
  const int puzzlePage = b.titlePages + 1 + (b.answers - 1) / b.settings.perPage;
  b.DrawMaze(b.answerLayout, slot,
             QStringLiteral("答え %1（%2ページ）").arg(b.answers).arg(puzzlePage), maze);
}

void PuzzleBook::Finish() {
  Book& b = *book_;
  // The ending embeds the fonts, where Qt does not survive a failed allocation: it gets the
  // memory kept back for it.
  b.reserve.reset();
  bool ended = false;
  b.InWriter([&] { ended = b.painter->end(); });
  if (!ended) {
    b.file.Check();  // a failed write is the better reason
    b.file.Fail("the PDF writer could not finish");
  }
  b.file.Commit();
}
