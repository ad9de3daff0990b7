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
#include "model/walk_pointer.h"
#include "model/walk_text.h"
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

TEST(WalkText, TheClockShowsWholeSecondsAsMinutesAndSeconds) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0:00"},      {999, "0:00"},    {1000, "0:01"},    {42'500, "0:42"},
      {60'000, "1:00"}, {74'999, "1:14"}, {599'000, "9:59"}, {3'600'000, "60:00"},
  };
  for (const auto& [milliseconds, text] : cases) EXPECT_EQ(ClockText(milliseconds), text);
}

TEST_F(Walk, TheStatusTextCountsStepsAndTimeAndKeepsTheGoal) {
  EXPECT_EQ(WalkStatusText(walk, 5000), "") << "nothing before the first move";
  ASSERT_TRUE(Go("R", 1000));
  EXPECT_EQ(WalkStatusText(walk, 1000), "歩数 1　時間 0:00");
  EXPECT_EQ(WalkStatusText(walk, 43'500), "歩数 1　時間 0:42");
  ASSERT_TRUE(Go("LRrrd", 68'000));
  EXPECT_EQ(WalkStatusText(walk, 99'000), "ゴール！ 歩数 12（最短 10）　時間 1:07");
  ASSERT_TRUE(Go("L", 99'000));
  EXPECT_EQ(WalkStatusText(walk, 120'000), "ゴール！ 歩数 12（最短 10）　時間 1:07")
      << "walking on keeps the result";
}

// A drag follows the corridors to a pointer within a few moves, round corners and away from it;
// further off, it goes by moves that each bring the walker nearer.
TEST_F(Walk, ADragFollowsThePointer) {
  struct Case {
    const char* before;
    Cell pointer;
    Cell walker;
    int32_t moves;
  };
  const Case cases[] = {
      {"", {1, 0}, {1, 0}, 1},     // the next cell
      {"", {2, 0}, {2, 0}, 2},     // two cells on
      {"", {2, 2}, {2, 2}, 3},     // along the top, then down through the crossing
      {"R", {2, 1}, {2, 0}, 1},    // a crossing under the pointer is not passed yet
      {"", {-3, 0}, {0, 0}, 0},    // left of the grid
      {"", {3, 1}, {3, 1}, 5},     // round four corners and through the crossing
      {"rr", {4, -5}, {4, 3}, 0},  // above the grid: the walker waits
      {"rr", {4, 0}, {4, 0}, 3},   // the top of its column
      {"DD", {0, 0}, {0, 0}, 2},   // back to the start
      {"D", {1, 1}, {1, 1}, 3},    // round two corners, away from the pointer first
      {"", {4, 5}, {1, 3}, 4},     // beyond reach: each move nearer, into a dead end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then to (" + std::to_string(c.pointer.x) + ", " +
                 std::to_string(c.pointer.y) + ")");
    walk.Clear();
    ASSERT_TRUE(Go(c.before));
    EXPECT_EQ(FollowDrag(walk, maze, c.pointer, 0), c.moves);
    EXPECT_EQ(walk.Walker(), c.walker);
  }
}

// What was explored: every side the walker passed through, on the trail or left behind, until
// the restart, which redraws every cell walked.
TEST_F(Walk, TheWalkedSidesKeepWhatWasExplored) {
  ASSERT_TRUE(Go("RRDU"));  // through the crossing to (2, 2) and back
  ASSERT_TRUE(Go("l"));     // back to the start
  ASSERT_TRUE(Go("DD"));    // down another branch
  const std::pair<Cell, int> sides[] = {
      {{0, 0}, 2 | 8}, {{1, 0}, 1 | 2}, {{2, 0}, 1 | 8}, {{2, 1}, 4 | 8}, {{2, 2}, 4},
      {{0, 1}, 4 | 8}, {{0, 2}, 4},     {{3, 0}, 0},     {{1, 1}, 0},     {{-1, 0}, 0},
      {{6, 0}, 0},     {{0, 6}, 0},
  };
  for (const auto& [cell, walked] : sides)
    EXPECT_EQ(walk.WalkedSides(cell), walked) << cell.x << ", " << cell.y;
  walk.TakeChangedCells();
  walk.Clear();
  EXPECT_EQ(walk.TakeChangedCells(),
            (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 1}, {0, 2}}));
  for (const auto& [cell, walked] : sides) EXPECT_EQ(walk.WalkedSides(cell), 0);
}

TEST_F(Walk, ARestartGoesBackToTheStartAndRedrawsOnlyTheTrail) {
  walk.Clear();
  EXPECT_TRUE(walk.TakeChangedCells().empty()) << "nothing to redraw before the first move";
  ASSERT_TRUE(Go("RRD", 1000));  // through the crossing to (2, 2)
  walk.TakeChangedCells();
  walk.Clear();
  EXPECT_EQ(walk.TakeChangedCells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_FALSE(walk.Started());
  EXPECT_EQ(walk.Walker(), (Cell{0, 0}));
  EXPECT_EQ(walk.Steps(), 0);
  EXPECT_EQ(walk.Elapsed(50'000), 0);
  EXPECT_EQ(WalkStatusText(walk, 50'000), "");
  ASSERT_TRUE(Go("R", 60'000));
  EXPECT_EQ(walk.Elapsed(61'000), 1000) << "the clock starts again at the first move";
}

// The clock counts from the first move, stops at each pause until the window is active again or
// the next move, and stops for good at the goal. Events: a move ('m', right then left along the
// top), a pause ('p') or the window active again ('a'), each at its time; then the time shown at
// `at`.
TEST_F(Walk, TheClockPausesUntilTheWindowIsBackOrTheNextMove) {
  struct Event {
    char what;
    int64_t time;
  };
  struct Case {
    const char* name;
    std::vector<Event> events;
    int64_t at;
    int64_t elapsed;
    bool running;
  };
  const Case cases[] = {
      {"no move", {}, 9000, 0, false},
      {"a pause before the first move", {{'p', 1000}, {'m', 3000}}, 4000, 1000, true},
      {"running", {{'m', 1000}}, 4000, 3000, true},
      {"paused", {{'m', 1000}, {'p', 3000}}, 90'000, 2000, false},
      {"paused twice", {{'m', 1000}, {'p', 3000}, {'p', 8000}}, 90'000, 2000, false},
      {"on at the next move", {{'m', 1000}, {'p', 3000}, {'m', 50'000}}, 51'000, 3000, true},
      {"two pauses",
       {{'m', 0}, {'p', 1000}, {'m', 5000}, {'m', 6000}, {'p', 7000}, {'m', 20'000}},
       21'000,
       4000,
       true},
      {"on when the window is back", {{'m', 1000}, {'p', 3000}, {'a', 50'000}}, 51'000, 3000, true},
      {"back, then a move",
       {{'m', 1000}, {'p', 3000}, {'a', 10'000}, {'m', 12'000}},
       13'000,
       5000,
       true},
      {"back without a pause", {{'m', 1000}, {'a', 3000}}, 4000, 3000, true},
      {"back before the first move", {{'a', 1000}}, 9000, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    walk.Clear();
    bool right = true;
    for (const Event& e : c.events) {
      if (e.what == 'p') {
        walk.Pause(e.time);
      } else if (e.what == 'a') {
        walk.Resume(e.time);
      } else {
        ASSERT_TRUE(Go(right ? "R" : "L", e.time));
        right = !right;
      }
    }
    EXPECT_EQ(walk.Elapsed(c.at), c.elapsed);
    EXPECT_EQ(walk.ClockRunning(), c.running);
  }
}

TEST_F(Walk, APauseBeforeTheGoalLeavesItsTimeOutOfTheResult) {
  ASSERT_TRUE(Go("r", 1000));
  walk.Pause(2000);
  EXPECT_EQ(WalkStatusText(walk, 600'000), "歩数 2　時間 0:01") << "the time waits";
  ASSERT_TRUE(Go("rd", 300'000));  // on to the goal much later
  EXPECT_TRUE(walk.Finished());
  EXPECT_EQ(walk.Elapsed(900'000), 1000);
  EXPECT_FALSE(walk.ClockRunning());
  walk.Pause(950'000);
  EXPECT_EQ(walk.Elapsed(990'000), 1000) << "a pause after the goal changes nothing";
}

// The bests shown at the goal. Each try is of a maze (a letter: a new letter is another maze,
// the same letter again another try of it, as after Esc), of a size and design, and ends at the
// goal after so many seconds and steps, with the answer shown or not. Steps compare within one
// maze only.
TEST(WalkBests, TheGoalShowsTheBestsOfThisMazeAndOfItsSizeAndDesign) {
  struct Try {
    char maze;
    WalkRecords::Kind kind;
    int64_t seconds, steps;
    const char* shown;  // what follows "時間 m:ss" at the goal
    bool answerShown = false;
  };
  const WalkRecords::Kind small{34, 20, "YELLOMAP"}, fine{68, 40, "BLACKMAP"},
      other{34, 20, "/home/a/sheet.bmp"};
  struct Case {
    const char* name;
    std::vector<Try> tries;
  };
  const Case cases[] = {
      {"the first try", {{'a', small, 74, 336, ""}}},
      {"a faster first try, then a slower one",
       {{'a', small, 62, 340, ""}, {'a', small, 74, 336, "　ベスト 1:02"}}},
      {"a slower first try, then a faster one: the best is this one",
       {{'a', small, 80, 336, ""}, {'a', small, 70, 350, "　ベスト 1:10・336歩"}}},
      {"fewer steps before",
       {{'a', small, 50, 334, ""}, {'a', small, 60, 400, "　ベスト 0:50・334歩"}}},
      {"another maze of the size: its time only",
       {{'a', small, 58, 300, ""}, {'b', small, 74, 336, "　同じ大きさのベスト 0:58"}}},
      {"both",
       {{'a', small, 58, 300, ""},
        {'b', small, 90, 340, "　同じ大きさのベスト 0:58"},
        {'b', small, 80, 330, "　ベスト 1:20　同じ大きさのベスト 0:58"}}},
      {"the answer shown: no best, and said so",
       {{'a', small, 70, 336, ""},
        {'a', small, 40, 300, "　解答つき", true},
        {'a', small, 80, 340, "　ベスト 1:10・336歩"},
        {'b', small, 90, 400, "　同じ大きさのベスト 1:10"}}},
      {"the answer shown on the first try", {{'a', small, 40, 300, "　解答つき", true}}},
      {"another size or design is apart",
       {{'a', fine, 30, 200, ""}, {'b', other, 40, 250, ""}, {'c', small, 74, 336, ""}}},
      {"a maze after others is new again",
       {{'a', small, 60, 300, ""},
        {'b', small, 70, 310, "　同じ大きさのベスト 1:00"},
        {'a', small, 80, 320, "　同じ大きさのベスト 1:00"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WalkRecords records;
    char maze = 0;
    for (const Try& t : c.tries) {
      if (t.maze != maze) records.NewMaze();
      maze = t.maze;
      const std::string shown =
          BestsText(records.Finish(t.kind, t.seconds * 1000, t.steps, t.answerShown), t.steps);
      EXPECT_EQ(shown, t.shown) << "the try of " << t.maze << " in " << t.seconds << " s";
    }
  }
}

TEST_F(Walk, TheStatusTextAtTheGoalAddsTheBests) {
  ASSERT_TRUE(Go("rr", 0));
  ASSERT_TRUE(Go("d", 74'000));
  ASSERT_TRUE(walk.Finished());
  WalkRecords::AtGoal bests{{2, 62'000, 10}, {3, 50'000, 9}, true};
  EXPECT_EQ(WalkStatusText(walk, 74'000, &bests),
            "ゴール！ 歩数 10（最短 10）　時間 1:14　ベスト 1:02　同じ大きさのベスト 0:50");
  bests = {{1, 74'000, 10}, {1, 74'000, 10}, false};
  EXPECT_EQ(WalkStatusText(walk, 74'000, &bests), "ゴール！ 歩数 10（最短 10）　時間 1:14")
      << "a first arrival has nothing to compare";
}

// A click leads along the straight part of a Shift run from the walker.
TEST_F(Walk, AClickWalksToACellStraightAheadOnTheRun) {
  struct Case {
    const char* before;
    Cell cell;
    int32_t moves;  // 0: the click does nothing
  };
  const Case cases[] = {
      {"", {1, 0}, 1},     // the next cell
      {"", {2, 0}, 2},     // the junction where the run stops
      {"", {3, 0}, 0},     // beyond the junction
      {"", {0, 1}, 1},     //
      {"", {0, 2}, 2},     // the corner where the run turns
      {"", {1, 2}, 0},     // round the corner: not straight ahead
      {"", {0, 0}, 0},     // the walker's own cell
      {"", {1, 1}, 0},     // neither row nor column
      {"", {5, 0}, 0},     // along the row past walls
      {"", {0, 5}, 0},     // down the column past walls
      {"R", {2, 2}, 0},    // not on the line from (1, 0)
      {"r", {2, 1}, 0},    // a crossing: the walker never stands on it
      {"r", {2, 2}, 1},    // through the crossing, one move
      {"r", {2, 3}, 2},    // on to the dead end
      {"rr", {4, 5}, 2},   // down the column to the corner
      {"rr", {4, 0}, 3},   // up the column to the corner
      {"rr", {5, 3}, 1},   // the dead end beside the junction
      {"rrd", {3, 5}, 0},  // from the goal: the run stops at once, so nothing but the next cell
      {"rrd", {4, 5}, 1},  //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then a click on (" + std::to_string(c.cell.x) + ", " +
                 std::to_string(c.cell.y) + ")");
    walk.Clear();
    ASSERT_TRUE(Go(c.before));
    const Cell from = walk.Walker();
    int32_t direction = -1, moves = -1;
    EXPECT_EQ(ClickTarget(walk, maze, c.cell, direction, moves), c.moves > 0);
    EXPECT_EQ(FollowClick(walk, maze, c.cell, 0), c.moves);
    EXPECT_EQ(walk.Walker(), c.moves ? c.cell : from);
  }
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
    EXPECT_TRUE(MarkedRouteMoves(maze).empty()) << "no route marked yet";
    maze.Solve();
    const std::vector<int32_t> moves = MarkedRouteMoves(maze);
    ASSERT_FALSE(moves.empty());
    MazeWalk walk;
    for (const int32_t direction : moves) ASSERT_TRUE(walk.Step(maze, direction, 0));
    EXPECT_TRUE(walk.Finished());
    EXPECT_EQ(walk.GoalSteps(), walk.RouteLength());
    int64_t routeCells = 0;
    for (const auto& [cell, pairs] : BreadthFirstRoute(maze))
      routeCells += static_cast<int64_t>(pairs.size());
    EXPECT_EQ(walk.RouteLength(), routeCells - 1);
  }
}

}  // namespace
