// SPDX-License-Identifier: MIT
#include "book/book_plan.h"

#include <QGuiApplication>
#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "base/exception.h"
#include "book/book_font.h"
#include "book/book_text.h"

namespace {

// Memory whose lack makes the font's lookup fail quietly, which is then not a missing font.
constexpr size_t kLookupRoom = size_t{8} << 20;

// The first rule of the text that the plan breaks.
std::optional<BookRefusal> CheckText(const BookPlan& plan) {
  const BookSettings& settings = plan.request.settings;
  const BookType& type = plan.type;
  if (plan.sequence.titlePages > 0 && type.title.lines.isEmpty()) {
    return BookRefusal{
        .setting = BookSetting::Title, .rule = BookRule::TitleDoesNotFit, .limit = kSmallestPoints};
  }
  // Slots too low for a maze below its heading.
  const int largestColumns = plan.contents.largestColumns;
  const int largestRows = plan.contents.largestRows;
  if (CellSize(plan.puzzleLayout, largestColumns, largestRows) <= 0) {
    return BookRefusal{.setting = BookSetting::PerPage,
                       .rule = BookRule::NoRoomBelowHeadings,
                       .mazes = settings.perPage};
  }
  if (CellSize(plan.answerLayout, largestColumns, largestRows) <= 0) {
    return BookRefusal{.setting = BookSetting::AnswersPerPage,
                       .rule = BookRule::NoRoomBelowHeadings,
                       .mazes = plan.pages.answersPerPage};
  }
  // The puzzle's heading, or its label below it.
  if (type.puzzleHeading == 0 || type.label.points == 0) {
    return BookRefusal{.setting = BookSetting::PerPage,
                       .rule = BookRule::HeadingsDoNotFit,
                       .limit = kSmallestPoints,
                       .mazes = settings.perPage};
  }
  if (type.answerHeading.points == 0) {
    return BookRefusal{.setting = BookSetting::AnswersPerPage,
                       .rule = BookRule::HeadingsDoNotFit,
                       .limit = kSmallestPoints,
                       .mazes = plan.pages.answersPerPage};
  }
  if (type.foot == 0 || (settings.nameLine && type.nameLine == 0) || type.contents == 0) {
    return BookRefusal{.setting = BookSetting::Paper,
                       .rule = BookRule::PageTextDoesNotFit,
                       .limit = kSmallestPoints};
  }
  return std::nullopt;
}

}  // namespace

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
  if (page <= s.titlePages) return BookPageKind::Title;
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
  return {first, std::min(perPage, contents.count - first)};
}

std::vector<BookOutlineEntry> BookPlan::Outline() const {
  std::vector<BookOutlineEntry> outline;
  if (sequence.titlePages > 0) outline.push_back({request.settings.title, 1});
  const BookWords& words = BookWordsIn(request.settings.kana);
  outline.push_back({words.maze, sequence.firstPuzzlePage});
  outline.push_back({words.answer, sequence.firstAnswerPage});
  return outline;
}

double BookPlan::SmallestCell() const {
  double smallest = std::numeric_limits<double>::infinity();
  for (const PageLayout* layout : {&puzzleLayout, &answerLayout}) {
    smallest = std::min({smallest, CellSize(*layout, contents.firstColumns, contents.firstRows),
                         CellSize(*layout, contents.lastColumns, contents.lastRows),
                         CellSize(*layout, contents.largestColumns, contents.largestRows)});
  }
  return smallest;
}

BookContents ContentsOf(const BookRequest& request) {
  const MazeSize from = BookMazeSize(request, 0);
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
  if (std::optional<BookRefusal> refusal = CheckBookRequest(request, largest)) return *refusal;
  // Fonts need the program's Gui application (OffscreenApplication in korvane-maze).
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    throw Exception("no Gui application for the book's font");
  }
  if (!BookFontFamily()) {
    if (!std::unique_ptr<char[]>(new (std::nothrow) char[kLookupRoom])) throw EOutOfMemory();
    return BookRefusal{.setting = BookSetting::None, .rule = BookRule::FontMissing};
  }
  const BookSettings& settings = request.settings;
  for (const auto& [setting, text] : {std::pair{BookSetting::Title, &settings.title},
                                      std::pair{BookSetting::Author, &settings.author}}) {
    if (std::optional<BookRefusal> refusal = CheckBookText(setting, *text)) return *refusal;
  }
  const BookPages pages = PlanBookPages(settings, contents.largestColumns, contents.largestRows);
  const BookSequence sequence(settings, contents.count, pages.answersPerPage);
  const BookType type = PlanBookType(settings, contents, pages, sequence);
  BookPlan plan(request, contents, pages, sequence, type);
  if (std::optional<BookRefusal> refusal = CheckText(plan)) return *refusal;
  return plan;
}
