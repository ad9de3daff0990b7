// SPDX-License-Identifier: MIT
#include "book/book_sequence.h"

namespace {

// Rounds up: 10 puzzles at 4 a page take (10 + 3) / 4 = 3 pages, and a count of 0 takes 0 pages;
// perPage must be above 0.
int PagesFor(int count, int perPage) { return (count + perPage - 1) / perPage; }

// The first right-hand page from `page` on, when pages face each other.
int RightHandFrom(int page, bool twoSided) { return twoSided && page % 2 == 0 ? page + 1 : page; }

}  // namespace

// The members are initialised in their declared order, and each uses the ones before it. Example,
// two-sided with a title, 10 puzzles at 4 a page and 6 answers a page: the title is on page 1,
// page 2 is blank, the puzzles are on 3–5, the answers start on RightHandFrom(6) = 7, and
// pageCount is 7 + 2 − 1 = 8.
BookSequence::BookSequence(const BookSettings& settings, int count, int answersPerPage)
    : titlePages(settings.title.empty() ? 0 : 1),
      firstPuzzlePage(RightHandFrom(titlePages + 1, settings.twoSided)),
      puzzlePages(PagesFor(count, settings.perPage)),
      firstAnswerPage(RightHandFrom(firstPuzzlePage + puzzlePages, settings.twoSided)),
      answerPages(settings.noAnswers ? 0 : PagesFor(count, answersPerPage)),
      pageCount(firstAnswerPage + answerPages - 1),
      perPage_(settings.perPage),
      answersPerPage_(answersPerPage) {
  // An odd total takes a closing blank page.
  if (settings.twoSided && pageCount % 2 == 1) ++pageCount;
}

// With 4 a page, puzzle 5 falls on (5 − 1) / 4 = 1 page after the first.
int BookSequence::PuzzlePage(int k) const { return firstPuzzlePage + (k - 1) / perPage_; }

int BookSequence::AnswerPage(int k) const { return firstAnswerPage + (k - 1) / answersPerPage_; }
