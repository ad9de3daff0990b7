// SPDX-License-Identifier: MIT
#include "book/book_plan.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "base/exception.h"
#include "book/book_font.h"
#include "book/book_text.h"
#include "book/title_block.h"

namespace {

// Memory whose lack makes the font's lookup fail quietly, which is then not a missing font.
constexpr size_t kLookupRoom = size_t{8} << 20;

// The sizes that bound what a book's pictures print as: its first, last and largest maze.
std::vector<MazeSize> BoundingSizes(const BookContents& contents) {
  // Duplicates do no harm: a book of one size lists the same size three times, and every caller
  // below only takes a minimum over the list.
  return {{contents.firstColumns, contents.firstRows},
          {contents.lastColumns, contents.lastRows},
          {contents.largestColumns, contents.largestRows}};
}

// The least that the longer side of a picture of the book prints as on a page of this layout.
double SmallestPicture(const PageLayout& layout, const BookContents& contents) {
  // Starts at infinity so the first box sets the value; the list always has three sizes, so
  // infinity is never returned.
  double smallest = std::numeric_limits<double>::infinity();
  for (const MazeSize size : BoundingSizes(contents)) {
    // Only the first slot is measured here; NearestEdge below visits every slot because it asks
    // where the boxes sit, not how large they are.
    const BookBox box = layout.Picture(0, size.columns, size.rows);
    // The longer side counts, so a box 80 by 20 mm gives 80 and is no speck even though it is
    // thin.
    smallest = std::min(smallest, std::max(box.width, box.height));
  }
  return smallest;
}

// The smallest cell of the book's mazes on a page of this layout, in millimetres.
double SmallestCellOn(const PageLayout& layout, const BookContents& contents) {
  double smallest = std::numeric_limits<double>::infinity();
  for (const MazeSize size : BoundingSizes(contents)) {
    smallest = std::min(smallest, CellSize(layout, size.columns, size.rows));
  }
  return smallest;
}

// How near the book's pictures come to an edge of the printable area of this layout.
double NearestEdge(const PageLayout& layout, const BookContents& contents) {
  // Measured inside the layout's printable area; Warnings adds the margin to get the distance to
  // the paper's edge.
  double nearest = std::numeric_limits<double>::infinity();
  for (const MazeSize size : BoundingSizes(contents)) {
    for (int slot = 0; slot < layout.Slots(); ++slot) {
      const BookBox box = layout.Picture(slot, size.columns, size.rows);
      // The four gaps are left, right, top and bottom: with a width of 180, a box at left 10 and
      // 160 wide leaves 10 on the right.
      nearest = std::min({nearest, box.left, layout.Width() - box.left - box.width, box.top,
                          layout.Height() - box.top - box.height});
    }
  }
  return nearest;
}

// A trim in inches: both sides whole eighths of an inch, as print-on-demand trims are.
bool InchTrim(const PaperSize& paper) {
  // An eighth of an inch is 25.4 / 8 = 3.175 mm: 152.4 mm (6 in) is exactly 48 eighths, while A4's
  // 210 mm is about 66.14, so A4 is not an inch trim.
  const auto eighths = [](double millimetres) {
    const double n = millimetres / (25.4 / 8);
    // The tolerance absorbs the rounding from taking inches into millimetres.
    return std::abs(n - std::round(n)) < 1e-6;
  };
  return eighths(paper.width) && eighths(paper.height);
}

// The first rule of the text that the plan breaks.
std::optional<BookRefusal> CheckText(const BookPlan& plan) {
  const BookSettings& settings = plan.request.settings;
  const BookType& type = plan.type;
  // A title page's own lines; the lines the book makes are judged with its other text, below.
  bool madeLinesFit = true;
  // Lines that Fitted rejects for these settings, and lines the type set with at least one line,
  // pass; what is left did not fit.
  for (size_t i = 0; i < kTitleBlock.size(); ++i) {
    const TitleLine& line = kTitleBlock[i];
    if (!line.Fitted(settings, plan.sequence.titlePages > 0) ||
        !type.titleBlock[i].lines.isEmpty()) {
      continue;
    }
    // A line the book makes itself has no setting to name, so it is held over to
    // PageTextDoesNotFit; a given line is refused at once under its own setting.
    if (!line.given) {
      madeLinesFit = false;
      continue;
    }
    return BookRefusal{
        .setting = line.setting, .rule = BookRule::TitleDoesNotFit, .limit = kSmallestPoints};
  }
  // Mazes that would print as specks: fewer a page help, or with one a page only the paper.
  struct Kind {
    const PageLayout& layout;
    BookSetting setting;
    int mazes;
  };
  // The answers' layout is judged only when the book has answers; each entry refers to a layout of
  // the plan itself.
  std::vector<Kind> kinds = {{plan.puzzleLayout, BookSetting::PerPage, settings.perPage}};
  if (!settings.noAnswers) {
    kinds.push_back({plan.answerLayout, BookSetting::AnswersPerPage, plan.pages.answersPerPage});
  }
  for (const Kind& kind : kinds) {
    // Clamped at 0 so the refusal never reports a negative length.
    const double side = std::max(0.0, SmallestPicture(kind.layout, plan.contents));
    if (side >= kSmallestPicture) continue;
    // With 4 a page, fewer mazes a page is the remedy (PerPage); with 1 a page, only larger paper
    // can help.
    return BookRefusal{.setting = kind.mazes > 1 ? kind.setting : BookSetting::Paper,
                       .rule = BookRule::MazesTooSmall,
                       .limit = kSmallestPicture,
                       .margin = settings.margin,
                       .length = side,
                       .mazes = kind.mazes};
  }
  // The puzzle's heading, or its label below it.
  if (type.puzzleHeading == 0 || type.label.points == 0) {
    return BookRefusal{.setting = BookSetting::PerPage,
                       .rule = BookRule::HeadingsDoNotFit,
                       .limit = kSmallestPoints,
                       .margin = settings.margin,
                       .mazes = settings.perPage};
  }
  if (!settings.noAnswers && type.answerHeading.points == 0) {
    return BookRefusal{.setting = BookSetting::AnswersPerPage,
                       .rule = BookRule::HeadingsDoNotFit,
                       .limit = kSmallestPoints,
                       .margin = settings.margin,
                       .mazes = plan.pages.answersPerPage};
  }
  // The foot, the name line when one is asked for, and the book's own title lines all share one
  // refusal that names the paper.
  if (type.foot == 0 || (settings.nameLine && type.nameLine == 0) || !madeLinesFit) {
    return BookRefusal{.setting = BookSetting::Paper,
                       .rule = BookRule::PageTextDoesNotFit,
                       .limit = kSmallestPoints,
                       .margin = settings.margin};
  }
  return std::nullopt;
}

}  // namespace

// Ordered by rising page limit; the last entry's limit is the largest int, so a search by page
// count always ends on an entry. A book of 200 pages gets the 300 entry, 12.7 mm.
const std::vector<BindingMargin> kBindingMargins = {
    {150, 0.375 * 25.4},
    {300, 0.5 * 25.4},
    {500, 0.625 * 25.4},
    {700, 0.75 * 25.4},
    {std::numeric_limits<int>::max(), 0.875 * 25.4}};

BookPlan::BookPlan(const BookRequest& request, const BookContents& contents, const BookPages& pages,
                   const BookSequence& sequence, const BookType& type)
    : request(request),
      contents(contents),
      pages(pages),
      puzzleLayout(pages.Puzzles(request.settings)),
      answerLayout(pages.Answers(request.settings)),
      sequence(sequence),
      type(type) {}

BookPageKind BookPlan::KindOf(int page) const {
  const BookSequence& s = sequence;
  // The title pages are 1 to titlePages, and with none no page matches, since pages count from 1.
  if (page <= s.titlePages) return BookPageKind::Title;
  // Each range is half-open: puzzlePages pages starting at firstPuzzlePage.
  if (page >= s.firstPuzzlePage && page < s.firstPuzzlePage + s.puzzlePages) {
    return BookPageKind::Puzzles;
  }
  if (page >= s.firstAnswerPage && page < s.firstAnswerPage + s.answerPages) {
    return BookPageKind::Answers;
  }
  return BookPageKind::Blank;
}

std::vector<int> BookPlan::PagesOf(BookPageKind kind) const {
  std::vector<int> pages;
  // Calls KindOf for every page, so the cost grows with the book's length.
  for (int page = 1; page <= PageCount(); ++page) {
    if (KindOf(page) == kind) pages.push_back(page);
  }
  return pages;
}

BookPlan::Mazes BookPlan::MazesOn(int page) const {
  int first = 0;
  int perPage = 0;
  switch (KindOf(page)) {
    case BookPageKind::Puzzles:
      perPage = request.settings.perPage;
      // With 4 a page and puzzles from page 3, page 5 starts at maze 8.
      first = (page - sequence.firstPuzzlePage) * perPage;
      break;
    case BookPageKind::Answers:
      perPage = pages.answersPerPage;
      first = (page - sequence.firstAnswerPage) * perPage;
      break;
    case BookPageKind::Title:
    case BookPageKind::Blank:
      return {};
  }
  // The last page of a section may hold fewer: with 10 mazes, first 8 and 4 a page, count is 2.
  return {first, std::min(perPage, contents.count - first)};
}

std::vector<BookOutlineEntry> BookPlan::Outline() const {
  std::vector<BookOutlineEntry> outline;
  // The title's entry is added only when there are title pages, and it always points at page 1.
  if (sequence.titlePages > 0) outline.push_back({request.settings.title, 1});
  const BookWords& words = BookWordsIn(request.settings.kana);
  outline.push_back({words.maze, sequence.firstPuzzlePage});
  if (sequence.answerPages > 0) outline.push_back({words.answer, sequence.firstAnswerPage});
  return outline;
}

std::vector<const PageLayout*> BookPlan::Layouts() const {
  // The pointers are into this plan and stay valid only as long as it does.
  if (request.settings.noAnswers) return {&puzzleLayout};
  return {&puzzleLayout, &answerLayout};
}

double BookPlan::SmallestCell() const {
  double smallest = std::numeric_limits<double>::infinity();
  for (const PageLayout* layout : Layouts()) {
    smallest = std::min(smallest, SmallestCellOn(*layout, contents));
  }
  return smallest;
}

std::vector<BookWarning> BookPlan::Warnings() const {
  const BookSettings& settings = request.settings;
  std::vector<BookWarning> warnings;
  const double smallest = SmallestCell();
  if (smallest < kPencilLine) {
    // Named by the pages whose cells are narrowest.
    const bool puzzles = SmallestCellOn(puzzleLayout, contents) <= smallest;
    warnings.push_back({.setting = puzzles ? BookSetting::PerPage : BookSetting::AnswersPerPage,
                        .caution = BookCaution::NarrowCells,
                        .size = smallest,
                        .limit = kPencilLine,
                        .margin = settings.margin,
                        .mazes = puzzles ? settings.perPage : pages.answersPerPage});
  }
  // Only when the orientation was left to the mazes, they turned the pages, and the paper is an
  // inch trim.
  if (settings.orientation == BookOrientation::Automatic && pages.landscape &&
      InchTrim(settings.paper)) {
    warnings.push_back({.setting = BookSetting::Orientation, .caution = BookCaution::PagesTurned});
  }
  // The margins keep art from every edge, a gutter only from one: the outer margin sets the
  // least.
  double nearest = std::numeric_limits<double>::infinity();
  for (const PageLayout* layout : Layouts()) {
    // A margin of 2 plus a gap of 0.5 gives 2.5, under kTrimSafety, and warns.
    nearest = std::min(nearest, settings.margin + NearestEdge(*layout, contents));
  }
  if (nearest < kTrimSafety) {
    warnings.push_back({.setting = BookSetting::Margin,
                        .caution = BookCaution::NearTheTrim,
                        .size = nearest,
                        .limit = kTrimSafety,
                        .margin = settings.margin});
  }
  if (settings.twoSided) {
    const auto binding =
        std::find_if(kBindingMargins.begin(), kBindingMargins.end(),
                     [&](const BindingMargin& b) { return PageCount() <= b.pages; });
    const double inner = settings.margin + settings.gutter;
    // The small tolerance keeps an inner margin equal to the binding's, reached by other
    // arithmetic, from warning.
    if (inner < binding->margin - 1e-9) {
      warnings.push_back({.setting = BookSetting::Gutter,
                          .caution = BookCaution::NarrowGutter,
                          .size = inner,
                          .limit = binding->margin,
                          .margin = settings.margin,
                          .pages = PageCount(),
                          .needed = binding->margin - settings.margin});
    }
  }
  return warnings;
}

BookContents ContentsOf(const BookRequest& request) {
  const MazeSize from = BookMazeSize(request, 0);
  // Maze count - 1 is the last; a count of 1 makes first and last the same maze.
  const MazeSize to = BookMazeSize(request, request.count - 1);
  const MazeSize largest = LargestBookMaze(request);
  return {.count = request.count,
          .first = request.first,
          .firstColumns = from.columns,
          .firstRows = from.rows,
          .lastColumns = to.columns,
          .lastRows = to.rows,
          .largestColumns = largest.columns,
          .largestRows = largest.rows};
}

std::variant<BookPlan, BookRefusal> PlanBook(const BookRequest& request) {
  const BookContents contents = ContentsOf(request);
  const MazeSize largest{contents.largestColumns, contents.largestRows};
  // The request's own rules come before any font lookup, given the largest maze already found so
  // it is not walked again.
  if (std::optional<BookRefusal> refusal = CheckBookRequest(request, largest)) return *refusal;
  // Fonts need the program's Gui application (OffscreenApplication in korvane-maze).
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    throw Exception("no Gui application for the book's font");
  }
  if (!BookFontFamily()) {
    // A block of kLookupRoom bytes is tried and freed at once: if even that cannot be had, the
    // failed lookup is blamed on memory and not on the font.
    if (!std::unique_ptr<char[]>(new (std::nothrow) char[kLookupRoom])) throw EOutOfMemory();
    return BookRefusal{.setting = BookSetting::None, .rule = BookRule::FontMissing};
  }
  const BookSettings& settings = request.settings;
  for (const TitleLine& line : kTitleBlock) {
    // Lines the book makes have no given text to check here.
    if (!line.given) continue;
    if (std::optional<BookRefusal> refusal = CheckBookText(line.setting, settings.*line.given)) {
      return *refusal;
    }
  }
  if (std::optional<BookRefusal> refusal = CheckBookText(BookSetting::Author, settings.author)) {
    return *refusal;
  }
  // The order matters: the sequence needs the pages' answers a page, the type needs all three, and
  // the plan must exist before CheckText can judge its layouts.
  const BookPages pages =
      PlanBookPages(settings, contents.largestColumns, contents.largestRows, contents.count);
  const BookSequence sequence(settings, contents.count, pages.answersPerPage);
  const BookType type = PlanBookType(settings, contents, pages, sequence);
  BookPlan plan(request, contents, pages, sequence, type);
  if (std::optional<BookRefusal> refusal = CheckText(plan)) return *refusal;
  return plan;
}
