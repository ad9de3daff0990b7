// SPDX-License-Identifier: MIT
// Where the pointer leads the walker.
#include "model/walk_pointer.h"

#include <cstdlib>
#include <vector>

#include "model/cell_codes.h"
#include "model/quarn.h"

namespace {

using Cell = MazeWalk::Cell;

// The moves from `from` to `to` along open passages, at most `reach` of them, not going back
// the way it came in (`cameIn`, -1 at the first); false when there is none. A maze is a tree
// when a crossing counts as two passages, so the first way found is the only one.
bool PathTo(const quarn& maze, Cell from, Cell to, int32_t cameIn, int32_t reach,
            std::vector<int32_t>& path) {
  if (from == to) return true;
  if (reach == 0) return false;
  for (int32_t way = SideLeft; way <= SideDown; ++way) {
    Cell landing{};
    if (way == cameIn || !MazeWalk::LandingFrom(maze, from, way, landing)) continue;
    path.push_back(way);
    if (PathTo(maze, landing, to, OppositeSide(way), reach - 1, path)) return true;
    path.pop_back();
  }
  return false;
}

// Toward the pointer by moves that each bring the walker nearer.
int32_t DrawNearer(MazeWalk& walk, const quarn& maze, Cell pointer, int64_t now) {
  const auto distance = [&pointer](Cell c) {
    return std::abs(pointer.x - c.x) + std::abs(pointer.y - c.y);
  };
  int32_t moves = 0;
  for (bool moved = true; moved;) {
    moved = false;
    const Cell at = walk.Walker();
    const int32_t dx = pointer.x - at.x, dy = pointer.y - at.y;
    const int32_t across = dx < 0 ? SideLeft : SideRight, down = dy < 0 ? SideUp : SideDown;
    const bool wide = std::abs(dx) >= std::abs(dy);
    for (const int32_t way : {wide ? across : down, wide ? down : across}) {
      Cell landing{};
      if (walk.Landing(maze, way, landing) && distance(landing) < distance(at)) {
        moved = walk.Step(maze, way, now);
        moves += moved;
        break;
      }
    }
  }
  return moves;
}

}  // namespace

int32_t FollowDrag(MazeWalk& walk, const quarn& maze, Cell pointer, int64_t now) {
  // Off the grid the pointer leads nowhere: a drag that leaves the window ends where it left.
  if (maze.Get(pointer.x, pointer.y) == CellOutside) return 0;
  std::vector<int32_t> path;
  if (!PathTo(maze, walk.Walker(), pointer, -1, kDragReach, path))
    return DrawNearer(walk, maze, pointer, now);
  for (const int32_t way : path) walk.Step(maze, way, now);
  return static_cast<int32_t>(path.size());
}

bool ClickTarget(const MazeWalk& walk, const quarn& maze, Cell cell, int32_t& direction,
                 int32_t& moves) {
  const Cell from = walk.Walker();
  if (cell == from || (cell.x != from.x && cell.y != from.y)) return false;
  const int32_t way = cell.x < from.x   ? SideLeft
                      : cell.x > from.x ? SideRight
                      : cell.y < from.y ? SideUp
                                        : SideDown;
  // Straight on, as the run would go, until the run stops or turns.
  Cell at = from;
  for (int32_t count = 1;; ++count) {
    Cell landing{};
    if (!MazeWalk::LandingFrom(maze, at, way, landing)) return false;
    // Past the cell: it was a crossing passed through.
    if (std::abs(landing.x - from.x) + std::abs(landing.y - from.y) >
        std::abs(cell.x - from.x) + std::abs(cell.y - from.y))
      return false;
    if (landing == cell) {
      direction = way;
      moves = count;
      return true;
    }
    if (MazeWalk::RunGoesOn(maze, landing, way) != way) return false;
    at = landing;
  }
}

int32_t FollowClick(MazeWalk& walk, const quarn& maze, Cell cell, int64_t now) {
  int32_t direction = 0, moves = 0;
  if (!ClickTarget(walk, maze, cell, direction, moves)) return 0;
  for (int32_t i = 0; i < moves; ++i) walk.Step(maze, direction, now);
  return moves;
}
