// SPDX-License-Identifier: MIT
#include "print/printed_book.h"

#include <QPainter>
#include <algorithm>
#include <optional>

#include "base/exception.h"
#include "book/book_mazes.h"
#include "book/book_page.h"
#include "book/book_pdf.h"
#include "book/book_plan.h"
#include "book/gray_sheet.h"
#include "book/messages_once.h"
#include "model/quarn.h"
#include "picture/maze_codes.h"
#include "picture/picture_files.h"
#include "print/design_sheet.h"
#include "print/refusal_words.h"

// Turns a PrintSettings into a planned book, or into a refusal tied to one form field, and then
// draws its pages and writes its PDF. Plan builds a korvane-maze request through RequestOf, loads
// the design sheet, plans the book and checks the picture limit, stopping at the first refusal. On
// success it keeps the plan and the sheet (grayed when asked) in Parts, which nothing changes
// afterwards. WalkPages makes the mazes again in order and hands each page on once its mazes are
// set. PageImage and Paint draw from those mazes, while WritePdf passes the plan and sheet to the
// book's PDF writer.
struct PrintedBook::Parts {
  BookPlan plan;
  std::shared_ptr<const PictureSheet> sheet;
};

namespace {

// The paper of the settings, or why it cannot be had.
std::variant<PaperSize, BookRefusal> PaperOf(const PrintSettings& s) {
  // A named paper wins outright; the width and height fields are checked only when no name
  // matches.
  for (const NamedPaper& named : kBookPapers) {
    if (s.paper == QLatin1String(named.name)) return named.size;
  }
  if (std::optional<BookRefusal> refusal = CheckPaperSize(s.paperWidth, s.paperHeight)) {
    return *refusal;
  }
  // A custom size is kept short side first, so 297 × 210 becomes {210, 297}; which way the page
  // lies comes from the orientation instead.
  return PaperSize{std::min(s.paperWidth, s.paperHeight), std::max(s.paperWidth, s.paperHeight)};
}

// Any value other than portrait or landscape gives automatic orientation.
BookOrientation OrientationOf(int orientation) {
  switch (orientation) {
    case PrintSettings::kPortrait:
      return BookOrientation::Portrait;
    case PrintSettings::kLandscape:
      return BookOrientation::Landscape;
    default:
      return BookOrientation::Automatic;
  }
}

// The request korvane-maze would take from the same choices.
std::variant<BookRequest, BookRefusal> RequestOf(const PrintSettings& s) {
  BookRequest request;
  std::variant<PaperSize, BookRefusal> paper = PaperOf(s);
  if (const BookRefusal* refusal = std::get_if<BookRefusal>(&paper)) return *refusal;
  BookSettings& b = request.settings;
  b.paper = std::get<PaperSize>(paper);
  b.margin = s.margin;
  b.perPage = s.perPage;
  // A negative count is stored as 0, and only the kNoAnswers value turns the answers off.
  b.answersPerPage = std::max(s.answersPerPage, 0);
  b.noAnswers = s.answersPerPage == PrintSettings::kNoAnswers;
  b.title = s.title.toStdString();
  b.author = s.author.toStdString();
  b.orientation = OrientationOf(s.orientation);
  b.twoSided = s.twoSided;
  b.gutter = s.gutter;
  b.nameLine = s.nameLine;
  b.kana = s.kana;
  b.grayscale = s.grayscale;
  request.firstSize = {s.columns, s.rows};
  if (s.progression) request.lastSize = MazeSize{s.lastColumns, s.lastRows};
  request.first = s.first;
  request.count = s.count;
  // Margin is checked before gutter, so when both are wrong the margin's refusal is the one shown.
  for (const auto& [setting, millimetres] :
       {std::pair{BookSetting::Margin, b.margin}, std::pair{BookSetting::Gutter, b.gutter}}) {
    if (std::optional<BookRefusal> refusal = CheckMillimetres(setting, millimetres)) {
      return *refusal;
    }
  }
  for (const auto& [setting, mazes] : {std::pair{BookSetting::PerPage, b.perPage},
                                       std::pair{BookSetting::AnswersPerPage, b.answersPerPage}}) {
    // An answer count of 0 skips the check, but a puzzle count of 0 is still checked and refused
    // if out of range.
    if (mazes == 0 && setting == BookSetting::AnswersPerPage) continue;
    if (std::optional<BookRefusal> refusal = CheckMazesAPage(setting, mazes)) return *refusal;
  }
  return request;
}

}  // namespace

PrintedBook::Planned PrintedBook::Plan(const PrintSettings& settings) {
  std::variant<BookRequest, BookRefusal> request = RequestOf(settings);
  if (const BookRefusal* refusal = std::get_if<BookRefusal>(&request)) {
    return InFieldNames(*refusal);
  }
  std::variant<std::shared_ptr<const PictureSheet>, QString> sheet =
      LoadDesignSheet(settings.design);
  if (const QString* message = std::get_if<QString>(&sheet)) {
    return FieldRefusal{PrintField::Design, *message};
  }
  const BookRequest& asked = std::get<BookRequest>(request);
  std::variant<BookPlan, BookRefusal> planned = PlanBook(asked);
  if (const BookRefusal* refusal = std::get_if<BookRefusal>(&planned)) {
    return InFieldNames(*refusal);
  }
  // The limit on a picture's pixels, for the largest maze in this design: the book's own rule.
  const auto& pictures = std::get<std::shared_ptr<const PictureSheet>>(sheet);
  // Runs only after planning, because the largest maze comes from the request and the tile size
  // from the loaded sheet.
  if (const std::optional<BookRefusal> refusal =
          CheckBookPictures(LargestBookMaze(asked), pictures->TileSize())) {
    return InFieldNames(*refusal);
  }
  // The book's pictures are drawn from the sheet as it prints: in grays when asked.
  auto parts = std::make_unique<Parts>(Parts{
      std::get<BookPlan>(planned),
      settings.grayscale ? std::shared_ptr<const PictureSheet>(GraySheet(*pictures)) : pictures});
  return std::shared_ptr<const PrintedBook>(new PrintedBook(std::move(parts)));
}

PrintedBook::PrintedBook(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

bool PrintedBook::ShowsAnswers() const { return parts_->plan.sequence.answerPages > 0; }

PrintedBook::~PrintedBook() = default;

int PrintedBook::PageCount() const { return parts_->plan.PageCount(); }

// Every page before the first answer page counts, including any pages before the first puzzle
// page.
int PrintedBook::PuzzlePages() const { return parts_->plan.sequence.firstAnswerPage - 1; }

QSizeF PrintedBook::PageMillimetres() const {
  const BookPages& pages = parts_->plan.pages;
  return {pages.width, pages.height};
}

QPageLayout PrintedBook::PageLayout() const {
  const BookPlan& plan = parts_->plan;
  const PaperSize& paper = plan.request.settings.paper;
  return QPageLayout(QPageSize(QSizeF(paper.width, paper.height), QPageSize::Millimeter, QString(),
                               QPageSize::FuzzyMatch),
                     plan.pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QStringList PrintedBook::Warnings() const {
  QStringList words;
  for (const BookWarning& warning : parts_->plan.Warnings()) {
    words << InFieldNames(warning).message;
  }
  return words;
}

double PrintedBook::PuzzleCell() const {
  const BookContents& contents = parts_->plan.contents;
  return CellSize(parts_->plan.puzzleLayout, contents.largestColumns, contents.largestRows);
}

// Calls ready for each page from `from` to `to` in order, with `to` cut to the page count and
// `from` raised to 1. It returns false as soon as cancel is set or ready returns false, and true
// once the range is done.
bool PrintedBook::WalkPages(int from, int to, const PageReady& ready, const BuildProgress& progress,
                            const std::atomic<bool>& cancel) const {
  const BookPlan& plan = parts_->plan;
  const BookSequence& sequence = plan.sequence;
  to = std::min(to, plan.PageCount());
  BookMazes mazes;
  int page = std::max(from, 1);  // the next page to hand on
  // Hands on every page up to `last` whose mazes are already set, advancing `page` so no page is
  // handed on twice.
  const auto readyUpTo = [&](int last) {
    for (; page <= std::min(last, to); ++page) {
      if (cancel || !ready(page, mazes)) return false;
    }
    return true;
  };
  // The puzzles, then the answers (solved in a second walk), as the PDF writer makes them.
  for (const bool answers : {false, true}) {
    const int partFirst = answers ? sequence.firstAnswerPage : sequence.firstPuzzlePage;
    const int partLast = answers ? plan.PageCount() : sequence.firstAnswerPage - 1;
    // Pages before this part, such as the pages before the first puzzle page, need no mazes and go
    // out first.
    if (!readyUpTo(partFirst - 1)) return false;
    if (page > to) return true;
    if (page > partLast) continue;
    // The last maze needed: the last on the last page of mazes handed on from this part.
    int lastMaze = -1;
    for (int p = std::min(to, partLast); p >= page && lastMaze < 0; --p) {
      const BookPageKind kind = plan.KindOf(p);
      if (kind == BookPageKind::Puzzles || kind == BookPageKind::Answers) {
        const BookPlan::Mazes on = plan.MazesOn(p);
        lastMaze = on.first + on.count - 1;
      }
    }
    bool stopped = false;
    if (lastMaze >= 0) {
      MessagesOnce warnings;
      // Mazes come out in book order from the first, so those on pages before `page` are still
      // made but not stored. Starting at page 5 with 4 mazes a page, mazes 0 to 15 are skipped.
      ForEachBookMaze(plan.request, [&](int k, quarn& maze) {
        // Assigning true to stopped and returning its negation ends the walk and records that it
        // was cut short.
        if (cancel) return !(stopped = true);
        const int on = answers ? sequence.AnswerPage(k + 1) : sequence.PuzzlePage(k + 1);
        if (on >= page) {
          if (answers) {
            maze.Solve();
            mazes.SetAnswer(k, MazeCodes(maze));
          } else {
            mazes.SetPuzzle(k, MazeCodes(maze));
          }
          const BookPlan::Mazes onPage = plan.MazesOn(on);
          // The maze that ends its page completes it, so that page and any earlier pages without
          // mazes go to ready before the next page's mazes are set.
          if (k + 1 == onPage.first + onPage.count) {
            if (!readyUpTo(on)) return !(stopped = true);
            mazes.Forget();
          }
        }
        if (progress) progress(k + 1, lastMaze + 1);
        // Returning false after lastMaze stops generation early.
        return k < lastMaze;
      });
    }
    // Hands on pages after the last maze that carry none, up to the end of the part.
    if (stopped || !readyUpTo(partLast)) return false;
  }
  return true;
}

void PrintedBook::Paint(QPainter& painter, const BookMazes& mazes, int page) const {
  PaintBookPage(painter, parts_->plan, *parts_->sheet, mazes, page);
}

QImage PrintedBook::PageImage(const BookMazes& mazes, int page, double dotsPerInch) const {
  const QSizeF millimetres = PageMillimetres();
  // Dots per millimetre: at 300 dpi this is about 11.81, so a 210 mm width gives 2480 pixels.
  const double dots = dotsPerInch / 25.4;
  QImage image(std::max(1, qRound(millimetres.width() * dots)),
               std::max(1, qRound(millimetres.height() * dots)), QImage::Format_RGB32);
  if (image.isNull()) throw EOutOfMemory();
  // 300 dpi gives about 11811 dots per metre, so the image carries its resolution.
  const int perMetre = qRound(dotsPerInch / 0.0254);
  image.setDotsPerMeterX(perMetre);
  image.setDotsPerMeterY(perMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  Paint(painter, mazes, page);
  return image;
}

QImage PrintedBook::PageImage(int page, double dotsPerInch) const {
  QImage image;
  // Nothing cancels this walk. A page outside the book is never handed on, so the returned image
  // stays null.
  const std::atomic<bool> never{false};
  WalkPages(
      page, page,
      [&](int, const BookMazes& mazes) {
        image = PageImage(mazes, page, dotsPerInch);
        return true;
      },
      nullptr, never);
  return image;
}

void PrintedBook::WritePdf(const QString& path, const BuildProgress& progress,
                           const std::atomic<bool>& cancel) const {
  WriteBookPdf(path.toStdString(), parts_->plan, *parts_->sheet, progress, cancel);
}

std::vector<QString> BookPaperNames() {
  std::vector<QString> names;
  for (const NamedPaper& paper : kBookPapers) names.push_back(QString::fromLatin1(paper.name));
  return names;
}

std::vector<int> BookMazesAPage() { return kMazesAPage; }
