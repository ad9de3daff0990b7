// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

class quarn;

// The user's own walk through a finished maze: the walker's cell, the trail from the start to
// it, the steps taken and the clock. A maze is a tree when a crossing counts as two passages, so
// the trail is the one path from the start to the walker: a move back along it shortens it.
// Moves read the openings of the cell-code table; crossings are passed straight through, so the
// walker never rests on one. Times are milliseconds of any steady clock, given by the caller.
class MazeWalk {
 public:
  // One cell of the trail and the sides (opening bits) the trail uses in it: where it came in
  // and where it went on. A crossing passed both ways is on the trail twice, once per passage.
  struct TrailCell {
    int32_t x, y;
    uint8_t sides;
    bool crossing;  // passed straight through, not a cell the walker stood on
  };
  struct Cell {
    int32_t x, y;
    bool operator==(const Cell&) const = default;
  };

  MazeWalk() { Clear(); }

  // Back to the start: no trail, no steps, the clock not started. The cells the trail held count
  // as changed, so that only they are drawn again.
  void Clear();

  // One move from the walker's cell through its opening on that side, straight on through any
  // crossings, to the next cell. Toward a wall, out of the grid, or on a maze not complete,
  // nothing changes and the result is false. The first move starts the clock; the first arrival
  // at the goal stops it and keeps the result.
  bool Step(const quarn& maze, int32_t direction, int64_t now);
  // Where Step would land, and how many crossings it would pass, without moving; false toward a
  // wall.
  bool Landing(const quarn& maze, int32_t direction, Cell& landing,
               int32_t* crossingsPassed = nullptr) const {
    return LandingFrom(maze, Walker(), direction, landing, crossingsPassed);
  }
  // The same from any cell of a complete maze.
  static bool LandingFrom(const quarn& maze, Cell from, int32_t direction, Cell& landing,
                          int32_t* crossingsPassed = nullptr);
  // Where a run that came into `at` going `direction` goes on from there: the one way out of a
  // corridor or corner, or -1 at a junction, a dead end, the start or the goal.
  static int32_t RunGoesOn(const quarn& maze, Cell at, int32_t direction);
  // A move in that direction, then on along the corridor until the walk reaches a junction, a
  // dead end, the start or the goal. The number of moves (0 toward a wall).
  int32_t Run(const quarn& maze, int32_t direction, int64_t now);

  bool Started() const { return started_; }  // a move since the last Clear
  Cell Walker() const { return {trail_.back().x, trail_.back().y}; }
  const std::vector<TrailCell>& Trail() const { return trail_; }
  // Cells moved, a crossing counting as one; moves back count too.
  int64_t Steps() const { return steps_; }
  // Time since the first move, without the pauses; stopped at the first arrival at the goal.
  int64_t Elapsed(int64_t now) const;
  // Stops the clock until Resume or the next move (the window was left or minimised); nothing
  // before the first move or after the goal.
  void Pause(int64_t now);
  // The clock goes on from now after a pause (the window is active again); nothing otherwise.
  void Resume(int64_t now);
  // The time goes on: started, not paused, the goal not reached.
  bool ClockRunning() const { return started_ && !finished_ && !paused_; }
  bool Finished() const { return finished_; }
  // At the first arrival at the goal: the steps taken, and the route's own length in moves
  // (the trail then, which is the route).
  int64_t GoalSteps() const { return goalSteps_; }
  int64_t RouteLength() const { return routeLength_; }

  // The sides (opening bits) of a cell that the walker has passed through since the last Clear,
  // on the trail or off it: what is explored. 0 for a cell never walked and outside the grid.
  uint8_t WalkedSides(Cell cell) const;

  // The cells whose trail, walker or walked sides changed since the last call, in the order of
  // change (a cell changed again after others comes again), and forgets them.
  std::vector<Cell> TakeChangedCells();

 private:
  void Changed(int32_t x, int32_t y);
  void Walked(int32_t x, int32_t y, int32_t sides);

  std::vector<TrailCell> trail_;
  std::vector<Cell> changed_;
  // The walked sides of every cell of the grid walked, row by row, and the cells walked.
  int32_t columns_ = 0, rows_ = 0;
  std::vector<uint8_t> walked_;
  std::vector<Cell> walkedCells_;
  bool started_ = false;
  bool finished_ = false;
  bool paused_ = false;
  int64_t steps_ = 0;
  // The clock: the time counted before the last pause, and since when it runs again.
  int64_t counted_ = 0;
  int64_t runningSince_ = 0;
  int64_t goalTime_ = 0;
  int64_t goalSteps_ = 0;
  int64_t routeLength_ = 0;
};

// Whether the route that Solve marks is shown: it always marks the start.
bool RouteMarked(const quarn& maze);

// The moves along the route that Solve marked, from the start to the goal, for walking it as a
// player would (tests and benchmarks); empty when the marks do not lead from one to the other.
std::vector<int32_t> MarkedRouteMoves(const quarn& maze);
