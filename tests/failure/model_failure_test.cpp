// SPDX-License-Identifier: MIT
// Out of memory at every allocation the maze model makes for the user's work: each one fails in
// turn, the operation reports EOutOfMemory with nothing half done, and the next command works.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "allocation_failure.h"
#include "base/exception.h"
#include "model/my_stack.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "tests/model/maze_checks.h"
#include "tests/quiet_messages.h"

namespace {

std::vector<std::array<int32_t, 4>> Entries(MyStack& stack) {
  std::vector<std::array<int32_t, 4>> entries;
  int32_t a, b, c, d;
  while (stack.Pop(a, b, c, d)) entries.push_back({a, b, c, d});
  return entries;
}

class OutOfMemory : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandomSource(); }
  void TearDown() override { DisarmAllocations(); }

 private:
  QuietMessages quiet_;
};

}  // namespace

TEST_F(OutOfMemory, PushThatNeedsAChunkChangesNothing) {
  for (int filled : {0, 1000, 2000}) {
    SCOPED_TRACE(testing::Message() << filled << " entries");
    MyStack stack, copy;
    for (int i = 0; i < filled; ++i) {
      stack.Push(i, -i, 2 * i, 7);
      copy.Push(i, -i, 2 * i, 7);
    }
    MyStack::MyStackMemory** link = &stack.first;
    while (*link) link = &(*link)->next;
    FailAllocation(1);
    EXPECT_THROW(stack.Push(1, 2, 3, 4), EOutOfMemory);
    DisarmAllocations();
    EXPECT_TRUE(AllocationFailed());
    EXPECT_EQ(stack.count, filled);
    EXPECT_EQ(*link, nullptr) << "the link stays null";
    stack.Push(1, 2, 3, 4);  // memory is back: the push works
    copy.Push(1, 2, 3, 4);
    EXPECT_EQ(Entries(stack), Entries(copy)) << "entries unchanged";
  }
}

TEST_F(OutOfMemory, CarveThatCannotPushChangesNoCell) {
  quarn maze(7, 5);
  maze.Step();                              // every cell unvisited, one entry on the stack
  for (int y : {1, 2}) maze.Set(3, y, 14);  // corridors the passage would pass under
  while (maze.work->count < MyStack::kChunkEntries) maze.work->Push(0, 0, 0, 0);
  const Rows before = CodeRows(maze);
  int32_t x = 3, y = 0;
  FailAllocation(1);
  EXPECT_THROW(maze.Carve(x, y, SideDown), EOutOfMemory);
  DisarmAllocations();
  EXPECT_EQ(CodeRows(maze), before);
  EXPECT_EQ((std::pair{x, y}), (std::pair{3, 0}));
  EXPECT_EQ(maze.work->count, MyStack::kChunkEntries);
}

TEST_F(OutOfMemory, GridIsMadeWholeOrNotAtAll) {
  bool refused = false;
  const int64_t allocations = SweepAllocations(
      [&] {
        refused = false;
        try {
          quarn maze(40, 30);
        } catch (const EOutOfMemory&) {
          refused = true;
        }
      },
      [&](bool failed) {
        EXPECT_EQ(refused, failed);
        // Nothing is left behind (the sanitizer build checks for leaks), and the next grid is
        // built whole.
        quarn maze(40, 30);
        BuildToEnd(maze);
        ExpectWellFormed(maze);
      });
  EXPECT_EQ(allocations, 1 + 40) << "the column pointers and one array per column";
}

TEST_F(OutOfMemory, BuildKeepsItsStateAndGoesOnToAWholeMaze) {
  // Large enough for a work stack of many chunks.
  quarn maze(130, 100);
  BuildToEnd(maze);
  int32_t stateBefore = 0;
  bool refused = false;
  const int64_t allocations = SweepAllocations(
      [&] {
        refused = false;
        maze.state = StateReset;  // New
        try {
          do stateBefore = maze.state;
          while (maze.Step());
        } catch (const EOutOfMemory&) {
          refused = true;
        }
      },
      [&](bool failed) {
        EXPECT_EQ(refused, failed);
        if (!failed) return;
        EXPECT_EQ(maze.state, stateBefore) << "the failed step keeps the state";
        BuildToEnd(maze);  // the next ticks of a slow build
        ExpectWellFormed(maze);
        ExpectPerfect(maze);
        maze.state = StateReset;  // the next New
        BuildToEnd(maze);
        ExpectWellFormed(maze);
        ExpectPerfect(maze);
      });
  EXPECT_GE(allocations, 1 + 10) << "the stack and its chunks";
}

TEST_F(OutOfMemory, SolveLeavesTheMazeUnmarked) {
  quarn maze(700, 500);  // a route search deep enough for several chunks
  BuildToEnd(maze);
  const Rows plain = CodeRows(maze);
  bool refused = false;
  const int64_t allocations = SweepAllocations(
      [&] {
        refused = false;
        try {
          maze.Solve();
        } catch (const EOutOfMemory&) {
          refused = true;
        }
      },
      [&](bool failed) {
        EXPECT_EQ(refused, failed);
        if (!failed) return;
        ASSERT_EQ(CodeRows(maze), plain) << "unmarked";
      });
  EXPECT_GE(allocations, 2) << "a search stack of several chunks";
  ExpectWellFormed(maze, true);  // the run without a failure marked the route
  EXPECT_NE(CodeRows(maze), plain);
}

TEST_F(OutOfMemory, LoopingGridIsRefusedWithinAStackProportionalToItsCells) {
  quarn maze(400, 300);
  MakeRing(maze, true);
  CountAllocations();
  EXPECT_THROW(maze.Solve(), Exception);
  DisarmAllocations();
  const int64_t w = maze.width, h = maze.height, cells = w * h;
  EXPECT_LE(AllocationsCounted(), (2 * cells + 2 * (w + h)) / MyStack::kChunkEntries + 1)
      << "no more entries than steps, and no more steps than a tree of this size allows";
}
