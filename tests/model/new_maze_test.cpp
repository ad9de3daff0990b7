// SPDX-License-Identifier: MIT
// New as one operation: on a fresh grid, after a whole maze and in the middle of a build.
#include "model/new_maze.h"

#include <gtest/gtest.h>

#include <numeric>

#include "maze_checks.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "tests/quiet_messages.h"

namespace {

class NewMaze : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandomSource(); }

 private:
  QuietMessages quiet_;
};

}  // namespace

// The first maze of a 5 x 5 grid from the start state: its draws per step and its codes.
TEST_F(NewMaze, FreshGridGivesTheFirstMazeWithItsDraws) {
  quarn maze(5, 5);
  std::vector<uint64_t> draws;
  BuildNewMaze(maze, &draws);
  EXPECT_EQ(draws, (std::vector<uint64_t>{2, 31, 23, 10, 0, 2}));
  const int8_t rows[5][5] = {{20, 14, 2, 9, 7},
                             {15, 9, 14, 16, 12},
                             {8, 16, 14, 6, 15},
                             {9, 6, 9, 14, 6},
                             {8, 2, 8, 14, 21}};
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(maze.Get(x, y), rows[y][x]) << x << "," << y;
  }
}

// New restarts a finished maze and one stopped part way alike, and its record holds every draw.
TEST_F(NewMaze, RestartsFinishedAndUnfinishedBuildsAndRecordsEveryDraw) {
  quarn maze(34, 20);
  for (int stepsBefore : {0, 1, 3, 1000}) {
    SCOPED_TRACE(stepsBefore);
    for (int i = 0; i < stepsBefore && maze.Step(); ++i) {
    }
    std::vector<uint64_t> draws = {99};  // a record left from before is replaced
    const uint64_t before = RandomDrawCount();
    BuildNewMaze(maze, &draws);
    EXPECT_EQ(maze.state, StateDone);
    EXPECT_EQ(maze.work, nullptr);
    EXPECT_EQ(std::accumulate(draws.begin(), draws.end(), uint64_t{0}), RandomDrawCount() - before);
    EXPECT_GE(draws.size(), 5u);  // reset, at least one growth, the failed one, sweep, finish
    ExpectWellFormed(maze);
    ExpectPerfect(maze);
  }
}
