// SPDX-License-Identifier: MIT
#include "model/walk.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "maze_checks.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "tests/quiet_messages.h"

namespace {

using Cell = MazeWalk::Cell;

// A hand-made finished maze, 6 x 6, a tree when the crossing at (2, 1) counts as two passages:
//
//   S  -  T  -  ┐  .      S start (right, down), T junction (left, right, down)
//   |  ┌  +  ╴  |  .      + crossing: (1,1)-(3,1) across, (2,0)-(2,3) down
//   └  ┤  |  .  |  .      ┤ junction (left, up, down)
//   .  ╵  ╵  .  ├  ╴      ├ junction (right, up, down); ╴ ╵ dead ends
//   .  .  .  .  |  .
//   .  .  .  .  └  G      G goal (left); . unvisited, closed
//
// The route: right along the top, down the fifth column, right into the goal: 10 moves.
const int kCodes[6][6] = {
    {20, 14, 11, 14, 7, 1}, {15, 9, 16, 2, 15, 1}, {8, 12, 15, 1, 15, 1},
    {1, 4, 4, 1, 13, 2},    {1, 1, 1, 1, 15, 1},   {1, 1, 1, 1, 8, 21},
};

// A corridor from the start that passes the crossing at (2, 2) across, turns round it and
// passes it again downwards to a dead end; nothing else is open.
const int kTwiceThrough[6][6] = {
    {19, 1, 1, 1, 1, 1}, {15, 1, 9, 7, 1, 1}, {8, 14, 16, 6, 1, 1},
    {1, 1, 4, 1, 1, 1},  {1, 1, 1, 1, 1, 1},  {1, 1, 1, 1, 1, 21},
};

class Walk : public ::testing::Test {
 protected:
  Walk() : maze(6, 6) { Load(kCodes); }

  void Load(const int (&codes)[6][6]) {
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) maze.Set(x, y, static_cast<int8_t>(codes[y][x]));
    maze.state = StateDone;
    walk.Clear();
  }

  // Moves given as letters: L R U D one step, l r u d a run. False when a move did nothing.
  bool Go(const std::string& moves, int64_t now = 0) {
    for (const char c : moves) {
      const std::string steps = "LRUD", runs = "lrud";
      const bool moved = steps.find(c) != std::string::npos
                             ? walk.Step(maze, static_cast<int32_t>(steps.find(c)), now)
                             : walk.Run(maze, static_cast<int32_t>(runs.find(c)), now) > 0;
      if (!moved) return false;
    }
    return true;
  }

  std::vector<Cell> TrailCells() const {
    std::vector<Cell> cells;
    for (const MazeWalk::TrailCell& t : walk.Trail()) cells.push_back({t.x, t.y});
    return cells;
  }

  QuietMessages quiet;
  quarn maze;
  MazeWalk walk;
};

TEST_F(Walk, MovesGoThroughOpeningsOnly) {
  struct Case {
    const char* before;  // moves that all succeed
    char move;
    bool moves;
    Cell walker;
    int64_t steps;
  };
  const Case cases[] = {
      {"", 'L', false, {0, 0}, 0},       // out of the grid
      {"", 'U', false, {0, 0}, 0},       //
      {"", 'R', true, {1, 0}, 1},        //
      {"", 'D', true, {0, 1}, 1},        //
      {"R", 'U', false, {1, 0}, 1},      // a corridor's walls
      {"R", 'D', false, {1, 0}, 1},      //
      {"DD", 'L', false, {0, 2}, 2},     // a corner's walls
      {"DDR", 'R', false, {1, 2}, 3},    // the junction's closed side
      {"DDRD", 'D', false, {1, 3}, 4},   // a dead end
      {"DDRD", 'L', false, {1, 3}, 4},   //
      {"RR", 'D', true, {2, 2}, 4},      // down through the crossing
      {"DDRU", 'R', true, {3, 1}, 6},    // across it
      {"DDRUR", 'R', false, {3, 1}, 6},  // into a closed cell
      {"rr", 'R', true, {5, 3}, 8},      // into a dead end
      {"rrR", 'R', false, {5, 3}, 8},    // out of the grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then " + c.move);
    walk.Clear();
    ASSERT_TRUE(Go(c.before));
    walk.TakeChangedCells();
    EXPECT_EQ(Go(std::string(1, c.move)), c.moves);
    EXPECT_EQ(walk.Walker(), c.walker);
    EXPECT_EQ(walk.Steps(), c.steps);
    if (!c.moves) {
      EXPECT_TRUE(walk.TakeChangedCells().empty());
    }
  }
}

TEST_F(Walk, RunsStopAtJunctionsDeadEndsStartAndGoal) {
  struct Case {
    const char* before;
    char run;
    Cell stop;
    int32_t moves;
  };
  const Case cases[] = {
      {"", 'r', {2, 0}, 2},     // to a junction
      {"r", 'r', {4, 3}, 5},    // round a corner to the next junction
      {"rr", 'd', {5, 5}, 3},   // round a corner into the goal
      {"rr", 'r', {5, 3}, 1},   // into a dead end
      {"r", 'd', {2, 3}, 2},    // through the crossing, on to a dead end
      {"d", 'u', {3, 1}, 2},    // round a corner, across the crossing
      {"d", 'l', {0, 0}, 3},    // back to the start
      {"rrd", 'l', {4, 3}, 3},  // out of the goal, back to a junction
      {"", 'l', {0, 0}, 0},     // toward a wall: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then " + c.run);
    walk.Clear();
    ASSERT_TRUE(Go(c.before));
    const char letters[] = "lrud";
    EXPECT_EQ(walk.Run(maze, static_cast<int32_t>(std::string(letters).find(c.run)), 0), c.moves);
    EXPECT_EQ(walk.Walker(), c.stop);
  }
}

TEST_F(Walk, TheTrailIsThePathFromTheStartAndSteppingBackShortensIt) {
  ASSERT_TRUE(Go("RRD"));  // through the crossing to (2, 2)
  EXPECT_EQ(TrailCells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
  const std::vector<MazeWalk::TrailCell>& trail = walk.Trail();
  EXPECT_EQ(trail[0].sides, 2) << "the start: out to the right";
  EXPECT_EQ(trail[2].sides, 1 | 8) << "in from the left, on down";
  EXPECT_TRUE(trail[3].crossing);
  EXPECT_EQ(trail[3].sides, 4 | 8);
  EXPECT_EQ(trail[4].sides, 4) << "the walker's cell: where it came in";

  walk.TakeChangedCells();
  ASSERT_TRUE(Go("U"));  // back through the crossing
  EXPECT_EQ(TrailCells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(walk.Trail().back().sides, 1);
  EXPECT_EQ(walk.TakeChangedCells(), (std::vector<Cell>{{2, 2}, {2, 1}, {2, 0}}));
  EXPECT_EQ(walk.Steps(), 6) << "steps back count";

  ASSERT_TRUE(Go("l"));  // all the way back
  EXPECT_EQ(TrailCells(), (std::vector<Cell>{{0, 0}}));
  EXPECT_EQ(walk.Trail()[0].sides, 0);
  ASSERT_TRUE(Go("DDRU"));  // another branch from the start
  EXPECT_EQ(TrailCells(), (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}}));
  EXPECT_EQ(walk.Trail()[0].sides, 8);
}

TEST_F(Walk, ACrossingPassedBothWaysIsOnTheTrailTwice) {
  Load(kTwiceThrough);
  EXPECT_EQ(walk.Run(maze, SideDown, 0), 7) << "one corridor, through the crossing twice";
  EXPECT_EQ(walk.Walker(), (Cell{2, 3}));
  EXPECT_EQ(walk.Steps(), 9);
  EXPECT_EQ(TrailCells(),
            (std::vector<Cell>{
                {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {2, 1}, {2, 2}, {2, 3}}));
  EXPECT_EQ(walk.Trail()[4].sides, 1 | 2);
  EXPECT_EQ(walk.Trail()[8].sides, 4 | 8);

  walk.TakeChangedCells();
  ASSERT_TRUE(Go("U"));  // back through the downward passage only
  EXPECT_EQ(walk.Walker(), (Cell{2, 1}));
  EXPECT_EQ(walk.Trail().size(), 8u);
  EXPECT_EQ(walk.Trail().back().sides, 2) << "in from the right, no longer on down";
  EXPECT_EQ(walk.TakeChangedCells(), (std::vector<Cell>{{2, 3}, {2, 2}, {2, 1}}));
  EXPECT_EQ(walk.Run(maze, SideRight, 0), 6) << "back round and across to the start";
  EXPECT_EQ(TrailCells(), (std::vector<Cell>{{0, 0}}));
}

TEST_F(Walk, ReachingTheGoalStopsTheClockAndKeepsTheResult) {
  EXPECT_FALSE(walk.Started());
  EXPECT_EQ(walk.Elapsed(5000), 0);
  ASSERT_TRUE(Go("R", 1000));
  EXPECT_TRUE(walk.Started());
  EXPECT_EQ(walk.Elapsed(4500), 3500);
  ASSERT_TRUE(Go("LR", 2000));  // a detour of two steps
  ASSERT_TRUE(Go("rrd", 61000));
  EXPECT_TRUE(walk.Finished());
  EXPECT_EQ(walk.Walker(), (Cell{5, 5}));
  EXPECT_EQ(walk.GoalSteps(), 12);
  EXPECT_EQ(walk.RouteLength(), 10);
  EXPECT_EQ(walk.Elapsed(99000), 60000) << "stopped at the goal";

  ASSERT_TRUE(Go("LR", 70000));  // on after the goal, and back into it
  EXPECT_EQ(walk.Steps(), 14);
  EXPECT_EQ(walk.GoalSteps(), 12);
  EXPECT_EQ(walk.RouteLength(), 10);
  EXPECT_EQ(walk.Elapsed(99000), 60000);

  walk.Clear();
  EXPECT_FALSE(walk.Started());
  EXPECT_FALSE(walk.Finished());
  EXPECT_EQ(walk.Steps(), 0);
  EXPECT_EQ(TrailCells(), (std::vector<Cell>{{0, 0}}));
}

TEST_F(Walk, NothingMovesOnAMazeBeingBuilt) {
  maze.state = StateGrow;
  EXPECT_FALSE(Go("R"));
  EXPECT_EQ(walk.Run(maze, SideRight, 0), 0);
  EXPECT_FALSE(walk.Started());
}

TEST_F(Walk, ChangedCellsAreTheOnesWhoseLookChanged) {
  ASSERT_TRUE(Go("R"));
  EXPECT_EQ(walk.TakeChangedCells(), (std::vector<Cell>{{0, 0}, {1, 0}}));
  EXPECT_TRUE(walk.TakeChangedCells().empty());
  ASSERT_TRUE(Go("RD"));
  EXPECT_EQ(walk.TakeChangedCells(), (std::vector<Cell>{{1, 0}, {2, 0}, {2, 1}, {2, 2}}));
}

// Generated mazes of several sizes: following the route that Solve marks, one step at a time,
// reaches the goal, and the trail there is the route.
TEST(WalkGenerated, TheMarkedRouteLeadsToTheGoal) {
  const std::pair<int, int> sizes[] = {{6, 6}, {34, 20}, {68, 40}, {17, 10}};
  for (const auto& [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    ResetRandomSource();
    const QuietMessages quiet;
    quarn maze(w, h);
    BuildToEnd(maze);
    maze.Solve();
    MazeWalk walk;
    int32_t entry = SideLeft;  // the start counts as entered from the left
    int64_t moves = 0;
    while (!walk.Finished()) {
      const Cell at = walk.Walker();
      const int32_t ways = CellCodeOf(maze.Get(at.x, at.y)).route & ~OpeningBit(entry);
      ASSERT_EQ(std::popcount(static_cast<uint32_t>(ways)), 1);
      const int32_t direction = std::countr_zero(static_cast<uint32_t>(ways));
      ASSERT_TRUE(walk.Step(maze, direction, moves));
      entry = OppositeSide(direction);
      moves = walk.Steps();
      ASSERT_LT(moves, int64_t{w} * h * 2);
    }
    EXPECT_EQ(walk.GoalSteps(), walk.RouteLength());
    int64_t routeCells = 0;
    for (const auto& [cell, pairs] : BreadthFirstRoute(maze))
      routeCells += static_cast<int64_t>(pairs.size());
    EXPECT_EQ(walk.RouteLength(), routeCells - 1);
  }
}

}  // namespace
