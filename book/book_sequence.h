// SPDX-License-Identifier: MIT
#pragma once

#include "book/book_layout.h"

// Which page of a book holds what, pages counted from 1: the title page, the puzzles, the
// answers, and the blank pages a two-sided book needs so that puzzle 1 and the first answers are
// on right-hand (odd) pages, no answer on the back of a puzzle, and the pages come to an even
// number. A book without answers ends after its puzzles (and a two-sided book's closing blank).
struct BookSequence {
  BookSequence(const BookSettings& settings, int count, int answersPerPage);

  // The page of puzzle k and of answer k, k from 1.
  int PuzzlePage(int k) const;
  int AnswerPage(int k) const;

  int titlePages = 0;  // 0 or 1, page 1: a title page when the title is not empty
  int firstPuzzlePage = 1;
  int puzzlePages = 0;
  int firstAnswerPage = 0;  // without answers: the page after the puzzles' last
  int answerPages = 0;
  int pageCount = 0;  // the blank page closing a two-sided book included

 private:
  int perPage_;
  int answersPerPage_;
};
