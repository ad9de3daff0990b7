// SPDX-License-Identifier: MIT
#include "book/book_sequence.h"

#include <gtest/gtest.h>

namespace {

struct SequenceCase {
  const char* name;
  bool title;
  bool twoSided;
  int count;
  int perPage;
  int answersPerPage;
  int firstPuzzlePage;
  int firstAnswerPage;  // without answers: the page after the puzzles
  int pageCount;
  bool noAnswers = false;
};

class BookPageSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(BookPageSequence, PutsEachPartWhereItBelongs) {
  const SequenceCase& c = GetParam();
  BookSettings settings;
  settings.title = c.title ? "T" : "";
  settings.twoSided = c.twoSided;
  settings.perPage = c.perPage;
  settings.noAnswers = c.noAnswers;
  const BookSequence sequence(settings, c.count, c.answersPerPage);
  EXPECT_EQ(sequence.firstPuzzlePage, c.firstPuzzlePage);
  EXPECT_EQ(sequence.firstAnswerPage, c.firstAnswerPage);
  EXPECT_EQ(sequence.pageCount, c.pageCount);
  EXPECT_EQ(sequence.PuzzlePage(1), c.firstPuzzlePage);
  EXPECT_EQ(sequence.answerPages == 0, c.noAnswers);
  if (!c.noAnswers) {
    EXPECT_EQ(sequence.AnswerPage(1), c.firstAnswerPage);
  }
  EXPECT_EQ(sequence.PuzzlePage(c.count), c.firstPuzzlePage + (c.count - 1) / c.perPage);
  // The last page with mazes: the last answers', or the last puzzles' in a book without answers.
  const int lastMazePage =
      c.noAnswers ? sequence.PuzzlePage(c.count) : sequence.AnswerPage(c.count);
  EXPECT_LE(lastMazePage, sequence.pageCount);
  if (c.twoSided) {
    EXPECT_EQ(sequence.firstPuzzlePage % 2, 1) << "puzzle 1 on a right-hand page";
    EXPECT_EQ(sequence.firstAnswerPage % 2, 1) << "the answers begin on a right-hand page";
    EXPECT_EQ(sequence.pageCount % 2, 0) << "an even page count";
    EXPECT_LE(sequence.pageCount - lastMazePage, 1);
  } else {
    EXPECT_EQ(sequence.pageCount, lastMazePage) << "no blank pages";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BookPageSequence,
    testing::Values(SequenceCase{"OneSided", false, false, 7, 4, 6, 1, 3, 4},
                    SequenceCase{"OneSidedWithTitle", true, false, 7, 4, 6, 2, 4, 5},
                    // Title, blank, puzzles on 3 and 4, answers on 5 and 6.
                    SequenceCase{"TwoSidedWithTitle", true, true, 7, 4, 6, 3, 5, 6},
                    // Puzzles on 1 to 3, a blank on 4, answers on 5, a blank on 6.
                    SequenceCase{"TwoSidedOddPuzzlePages", false, true, 3, 1, 4, 1, 5, 6},
                    // Puzzles on 1 and 2, answers on 3 and 4: no blank needed.
                    SequenceCase{"TwoSidedEvenPuzzlePages", false, true, 2, 1, 1, 1, 3, 4},
                    SequenceCase{"TwoSidedNineAPage", true, true, 100, 9, 9, 3, 15, 26},
                    // Puzzles on 1 and 2, and nothing after them.
                    SequenceCase{"NoAnswers", false, false, 7, 4, 6, 1, 3, 2, true},
                    // Title, blank, puzzles on 3 and 4: the book ends there.
                    SequenceCase{"TwoSidedNoAnswers", true, true, 7, 4, 6, 3, 5, 4, true},
                    // Puzzles on 1 to 3, and the blank on 4 that closes the book.
                    SequenceCase{"TwoSidedOddPuzzlePagesNoAnswers", false, true, 3, 1, 4, 1, 5, 4,
                                 true}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

}  // namespace
