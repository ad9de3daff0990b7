// SPDX-License-Identifier: MIT
#include "book/book_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using SizeList = std::vector<std::pair<int, int>>;

SizeList Sizes(MazeSize first, std::optional<MazeSize> last, int count) {
  SizeList sizes;
  for (int k = 0; k < count; ++k) {
    const MazeSize size = BookMazeSize(first, last, k, count);
    sizes.emplace_back(size.columns, size.rows);
  }
  return sizes;
}

TEST(BookProgression, GrowsEvenlyInWholeCells) {
  EXPECT_EQ(Sizes({10, 10}, MazeSize{20, 14}, 7),
            (SizeList{{10, 10}, {12, 11}, {13, 11}, {15, 12}, {17, 13}, {18, 13}, {20, 14}}));
  // Halves round upwards.
  EXPECT_EQ(Sizes({5, 6}, MazeSize{6, 7}, 3), (SizeList{{5, 6}, {6, 7}, {6, 7}}));
  // Shrinking works as well.
  EXPECT_EQ(Sizes({9, 9}, MazeSize{5, 5}, 3), (SizeList{{9, 9}, {7, 7}, {5, 5}}));
}

TEST(BookProgression, SidesAreTakenUpToFiveFirst) {
  EXPECT_EQ(Sizes({1, 0}, MazeSize{-3, 9}, 3), (SizeList{{5, 5}, {5, 7}, {5, 9}}));
  EXPECT_EQ(Sizes({3, 12}, std::nullopt, 2), (SizeList{{5, 12}, {5, 12}}));
}

TEST(BookProgression, OneMazeOrNoSecondPairIsTheFirstSize) {
  EXPECT_EQ(Sizes({8, 9}, MazeSize{40, 40}, 1), (SizeList{{8, 9}}));
  EXPECT_EQ(Sizes({8, 9}, std::nullopt, 3), (SizeList{{8, 9}, {8, 9}, {8, 9}}));
}

TEST(BookProgression, LargestMazeMayLieBetweenTheEnds) {
  const MazeSize largest = LargestBookMaze({5, 100}, MazeSize{100, 5}, 3);
  EXPECT_EQ(largest.columns, 53);  // 52.5 rounded up
  EXPECT_EQ(largest.rows, 53);
  const MazeSize single = LargestBookMaze({3, 7}, std::nullopt, 10);
  EXPECT_EQ(single.columns, 5);
  EXPECT_EQ(single.rows, 7);
}

// Maze n of a size is built after the n - 1 before it at that size: a progression builds them
// again at each new size.
TEST(BookMazesBuiltUnseen, AreTheMazesBeforeEachNewSize) {
  struct Case {
    int first;
    int count;
    MazeSize from;
    std::optional<MazeSize> to;
    double cells;
  };
  for (const Case& c : {
           Case{1, 10, {6, 6}, std::nullopt, 0},
           Case{3, 10, {6, 6}, std::nullopt, 2 * 36},
           Case{1, 2, {5, 5}, MazeSize{6, 6}, 1 * 36},
           Case{3, 2, {5, 5}, MazeSize{6, 6}, 2 * 25 + 3 * 36},
           // 5 x 5, 6 x 6, 6 x 6: the third follows the second on its grid.
           Case{1, 3, {5, 5}, MazeSize{6, 6}, 1 * 36},
       }) {
    const BookRequest request{
        .firstSize = c.from, .lastSize = c.to, .first = c.first, .count = c.count};
    EXPECT_EQ(CellsBuiltUnseen(request), c.cells) << c.first << " " << c.count;
  }
}

}  // namespace
