// SPDX-License-Identifier: MIT
// The user's walk: moves through the openings of the cell codes, the trail kept as a stack of
// the cells from the start, and the clock from the first move to the goal.
#include "model/walk.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "model/cell_codes.h"
#include "model/quarn.h"

namespace {

bool IsGoal(const quarn& maze, MazeWalk::Cell cell) {
  return cell.x == maze.width - 1 && cell.y == maze.height - 1;
}

}  // namespace

void MazeWalk::Clear() {
  if (started_) {
    // Every cell of the trail was walked.
    for (const Cell& c : walkedCells_) {
      Changed(c.x, c.y);
      walked_[static_cast<size_t>(c.y) * columns_ + c.x] = 0;
    }
  } else {
    changed_.clear();
  }
  walkedCells_.clear();
  trail_.assign(1, TrailCell{0, 0, 0, false});
  started_ = finished_ = paused_ = false;
  steps_ = counted_ = runningSince_ = goalTime_ = goalSteps_ = routeLength_ = 0;
}

bool MazeWalk::LandingFrom(const quarn& maze, Cell from, int32_t direction, Cell& landing,
                           int32_t* crossingsPassed) {
  if (maze.state != StateDone || direction < SideLeft || direction > SideDown) return false;
  // The next cell that is not a crossing, every opening on the way matched by the cell beyond
  // it. Outside the grid nothing is open, so this ends.
  int32_t x = from.x, y = from.y, crossings = 0;
  for (;;) {
    if (!(CellCodeOf(maze.Get(x, y)).open & OpeningBit(direction))) return false;
    x += StepX(direction);
    y += StepY(direction);
    const CellCode& next = CellCodeOf(maze.Get(x, y));
    if (!(next.open & OpeningBit(OppositeSide(direction)))) return false;
    if (next.kind != CellKind::Crossing) break;
    ++crossings;
  }
  landing = Cell{x, y};
  if (crossingsPassed) *crossingsPassed = crossings;
  return true;
}

bool MazeWalk::Step(const quarn& maze, int32_t direction, int64_t now) {
  Cell landing{};
  int32_t crossings = 0;
  if (!Landing(maze, direction, landing, &crossings)) return false;
  const int32_t way = OpeningBit(direction);
  const int32_t back = OpeningBit(OppositeSide(direction));
  const int32_t x = landing.x, y = landing.y;
  if (columns_ != maze.width || rows_ != maze.height) {
    for (const Cell& c : walkedCells_) Changed(c.x, c.y);
    columns_ = maze.width;
    rows_ = maze.height;
    walked_.assign(static_cast<size_t>(columns_) * rows_, 0);
    walkedCells_.clear();
  }
  Walked(trail_.back().x, trail_.back().y, way);
  for (int32_t i = 1; i <= crossings; ++i)
    Walked(trail_.back().x + i * StepX(direction), trail_.back().y + i * StepY(direction),
           way | back);
  Walked(x, y, back);

  // Leaving the walker's cell by the side it came in through goes back along the trail.
  Changed(trail_.back().x, trail_.back().y);
  if (trail_.size() > 1 && trail_.back().sides == way) {
    do {
      trail_.pop_back();
      Changed(trail_.back().x, trail_.back().y);
    } while (trail_.back().crossing);
    trail_.back().sides &= static_cast<uint8_t>(~back);
  } else {
    trail_.back().sides |= static_cast<uint8_t>(way);
    for (int32_t i = 1; i <= crossings; ++i) {
      trail_.push_back(TrailCell{trail_.back().x + StepX(direction),
                                 trail_.back().y + StepY(direction),
                                 static_cast<uint8_t>(way | back), true});
      Changed(trail_.back().x, trail_.back().y);
    }
    trail_.push_back(TrailCell{x, y, static_cast<uint8_t>(back), false});
  }
  Changed(x, y);

  if (!started_ || paused_) {
    started_ = true;
    paused_ = false;
    runningSince_ = now;
  }
  steps_ += crossings + 1;
  if (!finished_ && IsGoal(maze, Walker())) {
    goalTime_ = Elapsed(now);
    finished_ = true;
    goalSteps_ = steps_;
    routeLength_ = static_cast<int64_t>(trail_.size()) - 1;
  }
  return true;
}

int32_t MazeWalk::Run(const quarn& maze, int32_t direction, int64_t now) {
  int32_t moves = 0;
  // A corridor of a tree is walked once; the budget only ends a loop in a hand-made grid.
  for (int64_t budget = 2 * int64_t{maze.width} * maze.height; budget > 0; --budget) {
    if (!Step(maze, direction, now)) break;
    ++moves;
    direction = RunGoesOn(maze, Walker(), direction);
    if (direction < 0) break;
  }
  return moves;
}

int32_t MazeWalk::RunGoesOn(const quarn& maze, Cell at, int32_t direction) {
  if ((at.x == 0 && at.y == 0) || IsGoal(maze, at)) return -1;
  const int32_t exits =
      CellCodeOf(maze.Get(at.x, at.y)).open & ~OpeningBit(OppositeSide(direction));
  if (std::popcount(static_cast<uint32_t>(exits)) != 1) return -1;  // a junction or a dead end
  return std::countr_zero(static_cast<uint32_t>(exits));
}

int64_t MazeWalk::Elapsed(int64_t now) const {
  if (finished_) return goalTime_;
  if (!started_ || paused_) return counted_;
  return counted_ + std::max<int64_t>(0, now - runningSince_);
}

void MazeWalk::Pause(int64_t now) {
  if (!ClockRunning()) return;
  counted_ = Elapsed(now);
  paused_ = true;
}

void MazeWalk::Resume(int64_t now) {
  if (!paused_) return;
  paused_ = false;
  runningSince_ = now;
}

uint8_t MazeWalk::WalkedSides(Cell cell) const {
  if (cell.x < 0 || cell.y < 0 || cell.x >= columns_ || cell.y >= rows_) return 0;
  return walked_[static_cast<size_t>(cell.y) * columns_ + cell.x];
}

void MazeWalk::Walked(int32_t x, int32_t y, int32_t sides) {
  uint8_t& walked = walked_[static_cast<size_t>(y) * columns_ + x];
  if (walked == 0) walkedCells_.push_back(Cell{x, y});
  walked |= static_cast<uint8_t>(sides);
}

std::vector<MazeWalk::Cell> MazeWalk::TakeChangedCells() { return std::exchange(changed_, {}); }

void MazeWalk::Changed(int32_t x, int32_t y) {
  if (changed_.empty() || !(changed_.back() == Cell{x, y})) changed_.push_back(Cell{x, y});
}

bool RouteMarked(const quarn& maze) { return CellCodeOf(maze.Get(0, 0)).route != 0; }

std::vector<int32_t> MarkedRouteMoves(const quarn& maze) {
  MazeWalk walk;
  std::vector<int32_t> moves;
  int32_t entry = SideLeft;  // the start counts as entered from the left
  while (!walk.Finished()) {
    const MazeWalk::Cell at = walk.Walker();
    const auto ways =
        static_cast<uint32_t>(CellCodeOf(maze.Get(at.x, at.y)).route & ~OpeningBit(entry));
    const int32_t direction = std::countr_zero(ways);
    if (std::popcount(ways) != 1 || !walk.Step(maze, direction, 0)) return {};
    moves.push_back(direction);
    entry = OppositeSide(direction);
  }
  return moves;
}
