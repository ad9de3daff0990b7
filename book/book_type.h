// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "book/book_contents.h"
#include "book/book_layout.h"
#include "book/book_sequence.h"
#include "book/book_text.h"
#include "book/book_words.h"

// The texts a book prints, and the size each kind is set in: the largest up to its own that fits
// every text of that kind whole in its place, or 0 when one does not fit even at
// kSmallestPoints. Needs the book's font installed.

// The nominal sizes, in points.
constexpr double kHeadingPoints = 16;
constexpr double kLabelPoints = 7;
constexpr double kFootPoints = 10;
constexpr double kNamePoints = 12;

// 迷路 k; No. n · C × R (the maze's number in the sequence from the start state and its size);
// 答え k（p ページ）: in the book's words.
QString PuzzleHeading(const BookWords& words, const QString& k);
// The label and the answer's heading break into two lines where one is too wide.
BrokenText PuzzleLabel(const QString& number, const QString& columns, const QString& rows);
BrokenText AnswerHeading(const BookWords& words, const QString& k, const QString& page);

struct BookType {
  double puzzleHeading = 0;
  LinesSetting label;  // below the puzzle's heading
  LinesSetting answerHeading;
  double foot = 0;
  double nameLine = 0;
  // The title page's lines, a row of kTitleBlock each: no lines for one not fitted or that does
  // not fit.
  std::vector<WrappedText> titleBlock;
};

BookType PlanBookType(const BookSettings& settings, const BookContents& contents,
                      const BookPages& pages, const BookSequence& sequence);
