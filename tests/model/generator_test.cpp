// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>

#include <vector>

#include "base/exception.h"
#include "maze_checks.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "tests/quiet_messages.h"

namespace {

// Steps a fresh grid to the end, recording the draws of each call that returned true.
std::vector<uint64_t> DrawsPerStep(quarn& maze, int& calls) {
  std::vector<uint64_t> draws;
  calls = 0;
  for (;;) {
    // Reading the draw counter before each call and subtracting after it gives that call's own
    // draws; the last call, which returns false, is counted in calls but adds no entry.
    const uint64_t before = RandomDrawCount();
    ++calls;
    if (!maze.Step()) return draws;
    draws.push_back(RandomDrawCount() - before);
  }
}

// SetUp resets the random source, so every test starts from the same draws that its exact counts
// and codes depend on.
class Generator : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandomSource(); }

 private:
  QuietMessages quiet_;
};

}  // namespace

TEST_F(Generator, FreshFiveByFiveBuildMatchesItsKnownDrawsAndCodes) {
  quarn maze(5, 5);
  ASSERT_TRUE(maze.Step());  // the reset
  ASSERT_NE(maze.work, nullptr);
  int32_t x, y, d, z;
  // The reset step leaves a single stack entry, the bottom-right cell with zeros in its last two
  // fields, and every cell still unvisited.
  ASSERT_TRUE(maze.work->Pop(x, y, d, z));
  EXPECT_EQ((std::array{x, y, d, z}), (std::array{4, 4, 0, 0})) << "the reset cell";
  for (int cx = 0; cx < 5; ++cx)
    for (int cy = 0; cy < 5; ++cy) EXPECT_EQ(maze.Get(cx, cy), CellUnvisited);

  // Popping changed the first grid's stack, so the draws are counted on a second grid, with the
  // source reset so that it draws as a fresh test would.
  ResetRandomSource();
  quarn fresh(5, 5);
  int calls = 0;
  // Six steps return true: 2 draws for the reset, 31, 23 and 10 for three growth steps, 0 for the
  // sweep and 2 for the finish; the seventh call returns false.
  EXPECT_EQ(DrawsPerStep(fresh, calls), (std::vector<uint64_t>{2, 31, 23, 10, 0, 2}));
  EXPECT_EQ(calls, 7);
  // The corners agree with ExpectWellFormed: 20 at the top left is a start code, 21 at the bottom
  // right a goal code.
  EXPECT_EQ(CodeRows(fresh), (Rows{{20, 14, 2, 9, 7},
                                   {15, 9, 14, 16, 12},
                                   {8, 16, 14, 6, 15},
                                   {9, 6, 9, 14, 6},
                                   {8, 2, 8, 14, 21}}));
  EXPECT_EQ(fresh.state, StateDone);
  EXPECT_EQ(fresh.work, nullptr);
}

TEST_F(Generator, FreshSixByFiveBuildMatchesItsKnownCodes) {
  quarn maze(6, 5);
  EXPECT_EQ(BuildToEnd(maze), 7);
  EXPECT_EQ(CodeRows(maze), (Rows{{20, 14, 7, 9, 14, 7},
                                  {15, 9, 16, 16, 14, 6},
                                  {8, 12, 8, 16, 14, 7},
                                  {9, 17, 7, 4, 9, 12},
                                  {4, 4, 8, 14, 6, 22}}));
}

TEST_F(Generator, EveryBuildIsAPerfectMazeWithCrossings) {
  const std::pair<int, int> sizes[] = {{5, 5},   {6, 5},  {34, 20},  {45, 27},
                                       {68, 40}, {7, 31}, {130, 100}};
  int crossings = 0;
  for (auto [w, h] : sizes) {
    quarn maze(w, h);
    for (int build = 0; build < 4; ++build) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << " build " << build);
      // StateReset rebuilds the same grid; the random source is not reset between builds, so the
      // four builds differ.
      maze.state = StateReset;
      const int calls = BuildToEnd(maze);
      // Six is the fewest: reset, one growth, the growth that finds nothing, sweep, finish and the
      // call that returns false.
      EXPECT_GE(calls, 6);
      EXPECT_EQ(maze.state, StateDone);
      EXPECT_EQ(maze.work, nullptr);
      ExpectWellFormed(maze);
      ExpectPerfect(maze);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) crossings += maze.Get(x, y) == 16 || maze.Get(x, y) == 17;
    }
  }
  // Codes 16 and 17 are crossings; at least one over all builds shows that carving under corridors
  // was exercised.
  EXPECT_GT(crossings, 0);
}

TEST_F(Generator, SlowBuildShowsItsPhases) {
  quarn maze(34, 20);
  ASSERT_TRUE(maze.Step());
  EXPECT_EQ(maze.state, StateGrow);
  while (maze.state == StateGrow) {
    ASSERT_TRUE(maze.Step());
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 34; ++x)
        ASSERT_LE(maze.Get(x, y), 16) << "only codes 1 to 16 while building";
  }
  EXPECT_EQ(maze.state, StateSweep);
  ASSERT_TRUE(maze.Step());
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 34; ++x) {
      EXPECT_GE(maze.Get(x, y), 2) << "the sweep completes the maze";
      EXPECT_NE(maze.Get(x, y), 17) << "crossings get their looks in the finish";
    }
  ASSERT_TRUE(maze.Step());
  EXPECT_EQ(maze.state, StateDone);
}

TEST_F(Generator, StepWhenDoneChangesNothing) {
  quarn maze(9, 8);
  BuildToEnd(maze);
  const Rows before = CodeRows(maze);
  const uint64_t draws = RandomDrawCount();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(maze.Step());
  EXPECT_EQ(CodeRows(maze), before);
  EXPECT_EQ(RandomDrawCount(), draws);
  maze.state = 42;  // any other value does nothing either
  EXPECT_FALSE(maze.Step());
  EXPECT_EQ(maze.state, 42);
}

TEST_F(Generator, RestartInMidBuildKeepsTheStacksChunks) {
  quarn maze(130, 100);
  maze.Step();
  while (maze.state == StateGrow && maze.work->count < 2500) maze.Step();
  // Growth stops at 2500 entries or when it ends; 2000 or more entries span more than one
  // 1000-entry chunk.
  ASSERT_GE(maze.work->count, 2000) << "a stack of several chunks";
  MyStack* stack = maze.work;
  auto* second = stack->first->next;
  ASSERT_NE(second, nullptr);

  maze.state = StateReset;
  ASSERT_TRUE(maze.Step());
  EXPECT_EQ(maze.work, stack) << "the stack is emptied in place";
  EXPECT_EQ(maze.work->count, 1);
  EXPECT_EQ(maze.work->first->next, second);
  BuildToEnd(maze);
  ExpectWellFormed(maze);
  ExpectPerfect(maze);
}

TEST_F(Generator, GrowWithNothingToCarveChangesNoCell) {
  quarn maze(6, 6);
  BuildToEnd(maze);
  // A one-entry stack on a finished maze forces a growth step in which every pick fails.
  maze.work = new MyStack;
  maze.work->Push(2, 2, 0, 0);  // a finished maze: nothing can be carved anywhere
  const Rows before = CodeRows(maze);
  const uint64_t draws = RandomDrawCount();
  maze.state = StateGrow;
  EXPECT_TRUE(maze.Step());
  EXPECT_EQ(maze.state, StateSweep);
  EXPECT_EQ(RandomDrawCount() - draws, 10u) << "ten failed picks";
  EXPECT_EQ(CodeRows(maze), before);
}

TEST_F(Generator, CarvePassesUnderCorridorsAndRefusesBlockedWays) {
  quarn maze(7, 5);
  maze.Step();  // every cell unvisited
  // A left-right corridor across column 3 in rows 1 and 2, then carve down from (3, 0).
  for (int y : {1, 2}) maze.Set(3, y, 14);
  // Code 14 opens left and right, so both corridor cells run across the move with unvisited cells
  // beyond, letting the passage go under them.
  EXPECT_TRUE(maze.CanCarve(3, 0, SideDown));
  int32_t x = 3, y = 0;
  maze.Carve(x, y, SideDown);
  EXPECT_EQ((std::pair{x, y}), (std::pair{3, 3}));
  // (3, 0) now opens only down (5), the corridor cells become crossings (16), and the end cell (3,
  // 3) opens only up (4).
  EXPECT_EQ(maze.Get(3, 0), 5);
  EXPECT_EQ(maze.Get(3, 1), 16);
  EXPECT_EQ(maze.Get(3, 2), 16);
  EXPECT_EQ(maze.Get(3, 3), 4);
  EXPECT_EQ(maze.work->count, 2) << "only the cell where the passage ends is pushed";
  // A crossing, a corridor along the move, a visited cell and the edge all block.
  EXPECT_FALSE(maze.CanCarve(2, 1, SideRight)) << "a crossing is never passed";
  maze.Set(5, 1, 15);
  EXPECT_FALSE(maze.CanCarve(5, 0, SideDown)) << "corridor running along the move";
  EXPECT_FALSE(maze.CanCarve(3, 4, SideUp)) << "visited cell";
  EXPECT_FALSE(maze.CanCarve(0, 0, SideLeft)) << "the edge";
  maze.Set(1, 4, 14);
  EXPECT_FALSE(maze.CanCarve(1, 3, SideDown)) << "no unvisited cell beyond the corridor";
  // Sides run from 0 to 3; 4 and -1 are out of range and throw.
  EXPECT_THROW(maze.CanCarve(1, 1, 4), Exception);
  EXPECT_THROW(maze.Carve(x, y, -1), Exception);
}
