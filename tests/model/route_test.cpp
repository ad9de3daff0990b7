// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "base/exception.h"
#include "maze_checks.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "tests/quiet_messages.h"

namespace {

// The route sides each marked code shows, read from the code table: pairs of sides, smaller
// first (L 0, R 1, U 2, D 3); the start counts as entered from the left, the goal as left down.
const std::map<int, std::vector<SidePair>> kMarkedRoute = {
    {24, {{0, 2}}},         {25, {{0, 3}}}, {26, {{1, 2}}}, {27, {{1, 3}}},         {28, {{0, 1}}},
    {29, {{0, 2}}},         {30, {{1, 2}}}, {31, {{0, 1}}}, {32, {{0, 3}}},         {33, {{1, 3}}},
    {34, {{0, 2}}},         {35, {{0, 3}}}, {36, {{2, 3}}}, {37, {{1, 2}}},         {38, {{1, 3}}},
    {39, {{2, 3}}},         {40, {{0, 1}}}, {41, {{2, 3}}}, {42, {{0, 1}}},         {43, {{2, 3}}},
    {44, {{0, 1}, {2, 3}}}, {45, {{0, 1}}}, {46, {{2, 3}}}, {47, {{0, 1}, {2, 3}}}, {48, {{0, 1}}},
    {49, {{0, 3}}},         {50, {{0, 1}}}, {51, {{0, 3}}}, {52, {{0, 3}}},         {53, {{2, 3}}},
    {54, {{0, 3}}},         {55, {{2, 3}}},
};

class Route : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandomSource(); }

 private:
  QuietMessages quiet_;
};

}  // namespace

TEST_F(Route, MarksExactlyTheCellsOfTheRoute) {
  const std::pair<int, int> sizes[] = {{5, 5},   {6, 5},  {34, 20},  {45, 27},
                                       {68, 40}, {7, 31}, {130, 100}};
  int crossedTwice = 0;
  for (auto [w, h] : sizes) {
    quarn maze(w, h);
    for (int build = 0; build < 4; ++build) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << " build " << build);
      maze.state = StateReset;
      BuildToEnd(maze);
      // The plain codes and the search's route are taken before Solve marks the grid.
      const Rows plain = CodeRows(maze);
      const auto route = BreadthFirstRoute(maze);
      ASSERT_FALSE(route.empty());
      maze.Solve();
      // After Solve the grid must still be well formed when marked codes 24 to 55 are allowed.
      ExpectWellFormed(maze, true);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const int code = maze.Get(x, y);
          const auto on = route.find({x, y});
          if (on == route.end()) {
            EXPECT_EQ(code, plain[y][x]) << "off the route at " << x << "," << y;
            continue;
          }
          ASSERT_TRUE(kMarkedRoute.count(code)) << "unmarked route cell " << x << "," << y;
          // A marked code must reduce to the plain code the cell had, so marking never changes the
          // openings.
          EXPECT_EQ(PlainCode(code), plain[y][x]) << x << "," << y;
          std::vector<SidePair> sides = on->second;
          // The search records the two pairs of a twice-crossed cell in walk order, while the
          // table lists them sorted.
          std::sort(sides.begin(), sides.end());
          EXPECT_EQ(kMarkedRoute.at(code), sides) << x << "," << y;
          crossedTwice += sides.size() == 2;
        }
      }
      const Rows solved = CodeRows(maze);
      maze.Solve();
      EXPECT_EQ(CodeRows(maze), solved) << "a second Solve changes nothing";
    }
  }
  EXPECT_GT(crossedTwice, 0) << "the sizes include a route through a crossing twice";
}

TEST_F(Route, FreshFiveByFiveMazeGetsItsKnownMarks) {
  quarn maze(5, 5);
  BuildToEnd(maze);
  maze.Solve();
  // 51 at the start reduces to plain 20 and carries {0, 3}, entered from the left and left
  // downwards; 14 and 2 beside it are off the route and keep their codes, and 52 at the goal
  // reduces to 21.
  EXPECT_EQ(CodeRows(maze), (Rows{{51, 14, 2, 27, 25},
                                  {41, 9, 14, 43, 36},
                                  {26, 42, 40, 24, 41},
                                  {9, 6, 27, 40, 24},
                                  {8, 2, 26, 40, 52}}));
}

TEST_F(Route, SolveMarksOnlyAMazeInStateDone) {
  quarn maze(20, 12);
  BuildToEnd(maze);
  ASSERT_FALSE(BreadthFirstRoute(maze).empty()) << "a grid where the route exists";
  const Rows plain = CodeRows(maze);
  const int32_t otherStates[] = {StateReset, StateGrow, StateSweep, StateFinish, 42};
  for (int32_t state : otherStates) {
    maze.state = state;
    maze.Solve();
    EXPECT_EQ(CodeRows(maze), plain) << "state " << state;
  }
  maze.state = StateDone;
  maze.Solve();
  EXPECT_NE(CodeRows(maze), plain) << "the same grid in StateDone gets its route";
}

TEST_F(Route, UnreachableGoalChangesNothing) {
  // Hand-made: the start's corridor runs right along the top row to a dead end.
  quarn maze(5, 5);
  maze.Step();
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) maze.Set(x, y, 14);
  // Every cell opens only left or right, so no route leaves row 0, where the start's corridor ends
  // at the dead end 2 in (4, 0).
  maze.Set(0, 0, 18);
  maze.Set(4, 0, 2);
  maze.Set(4, 4, 21);
  maze.state = StateDone;
  const Rows before = CodeRows(maze);
  maze.Solve();
  EXPECT_EQ(CodeRows(maze), before);
}

TEST_F(Route, LoopsInHandMadeGridsAreRefusedAndChangeNoCell) {
  struct Case {
    const char* loop;
    int width, height;
    bool junction;  // a junction on the ring with a dead-end stub
  };
  const Case cases[] = {
      {"one walk round the ring", 5, 5, false},
      {"one short walk a lap, each pushed", 7, 7, true},
      {"a large grid", 400, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop);
    quarn maze(c.width, c.height);
    MakeRing(maze, c.junction);
    int32_t x = 0, y = 0, entry = SideLeft, direction = SideRight;
    if (!c.junction) {
      // Without the junction the corridor never ends, and following it throws instead of walking
      // for ever.
      EXPECT_THROW(maze.FollowCorridor(x, y, entry, direction, false), Exception);
    }
    const Rows before = CodeRows(maze);
    try {
      maze.Solve();
      ADD_FAILURE() << "a loop was not refused";
    } catch (const Exception& e) {
      // Solve reports the loop with the same Exception text the stack uses for its internal
      // errors.
      EXPECT_STREQ(e.what(), "バグです。");
    }
    EXPECT_EQ(CodeRows(maze), before) << "the search changes no cell";
  }
}

TEST_F(Route, ExitsFromAndCountExits) {
  quarn maze(6, 6);
  maze.Step();
  struct Case {
    int code, entry, exits;
  };
  // ExitsFrom gives the opening bits other than the entry side (left 1, right 2, up 4, down 8): 9
  // opens right and down, so entered left it gives 10 and entered right 8; a crossing gives only
  // the side straight across, so 16 entered up gives 8.
  const Case cases[] = {
      {16, SideLeft, 2}, {16, SideUp, 8}, {17, SideRight, 1}, {44, SideDown, 4}, {9, SideLeft, 10},
      {9, SideRight, 8}, {10, SideUp, 3}, {21, SideLeft, 0},  {23, SideUp, 0},   {20, SideLeft, 10},
      {56, SideLeft, 0}, {60, SideUp, 0}, {1, SideLeft, 0},   {33, SideDown, 3},
  };
  for (const Case& c : cases) {
    maze.Set(2, 2, static_cast<int8_t>(c.code));
    // Goal codes 21 and 23, code 1 and codes above 55 give 0; marked 33 reduces to 11 (left,
    // right, down), so entered down it gives 3.
    EXPECT_EQ(maze.ExitsFrom(2, 2, c.entry), c.exits) << "code " << c.code;
  }
  EXPECT_EQ(maze.ExitsFrom(-1, 2, SideRight), 0) << "outside the grid";
  EXPECT_THROW(maze.ExitsFrom(2, 2, 4), Exception);
  // CountExits counts the set bits among the four opening bits: 15 gives 4, and 0xF5, whose low
  // bits are 5, gives 2.
  EXPECT_EQ(quarn::CountExits(0), 0);
  EXPECT_EQ(quarn::CountExits(15), 4);
  EXPECT_EQ(quarn::CountExits(0xF5), 2) << "higher bits are not looked at";
}

TEST_F(Route, FollowCorridorStopsAtJunctionsAndDeadEnds) {
  quarn maze(6, 5);
  maze.Step();
  // Row 1: a corridor from (0,1) right through a crossing at (2,1) to a junction at (4,1).
  maze.Set(1, 1, 14);
  maze.Set(2, 1, 16);
  maze.Set(3, 1, 14);
  maze.Set(4, 1, 11);  // open left, right, down
  int32_t x = 0, y = 1, entry = SideLeft, direction = SideRight;
  // Returns 1 on stopping at a junction; x and y end on the junction, entry and direction come
  // back as left and right, and the cells walked are marked, 14 becoming 40 and the crossing 16
  // becoming 42.
  EXPECT_EQ(maze.FollowCorridor(x, y, entry, direction, true), 1);
  EXPECT_EQ((std::array{x, y, entry, direction}),
            (std::array<int32_t, 4>{4, 1, SideLeft, SideRight}));
  EXPECT_EQ(maze.Get(1, 1), 40);
  EXPECT_EQ(maze.Get(2, 1), 42) << "crossed straight through on its left-right passage";
  EXPECT_EQ(maze.Get(4, 1), 11) << "the cell where the walk stops is not marked";
  // Down from the junction into a dead end.
  maze.Set(4, 2, 4);
  x = 4, y = 1, entry = SideLeft, direction = SideDown;
  // Returns -1 at a dead end, leaving x and y on the dead-end cell; the junction the walk leaves
  // is now marked.
  EXPECT_EQ(maze.FollowCorridor(x, y, entry, direction, true), -1);
  EXPECT_EQ((std::pair{x, y}), (std::pair{4, 2}));
  EXPECT_EQ(maze.Get(4, 1), 32) << "junction entered left, left down";
  // direction is set to 7 in the call, outside 0 to 3, which throws.
  EXPECT_THROW(maze.FollowCorridor(x, y, entry, direction = 7, false), Exception);
}
