// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "model/walk.h"

class quarn;

// The walk led by the pointer: a drag from the walker's cell, and a click on a cell ahead.

// How many moves a drag follows the corridors to reach the pointer's cell when the pointer went
// faster than the walker, round corners and away from it if need be.
inline constexpr int32_t kDragReach = 6;

// Moves the walker toward the pointer's cell. A cell within kDragReach moves is reached along the
// corridors; otherwise the walker goes by moves that each bring it nearer, the longer way first,
// and passes a crossing under the pointer only once the pointer is beyond it. A pointer off the
// grid moves nothing. The number of moves.
int32_t FollowDrag(MazeWalk& walk, const quarn& maze, MazeWalk::Cell pointer, int64_t now);

// Where a click leads: the direction and the number of moves when the cell lies on the straight
// part of the Shift run from the walker in one direction, the walker itself not included; false
// for any other cell, a crossing included (the walker never stands on one).
bool ClickTarget(const MazeWalk& walk, const quarn& maze, MazeWalk::Cell cell, int32_t& direction,
                 int32_t& moves);
// Walks to a click's cell; the number of moves, 0 when the cell is no click target.
int32_t FollowClick(MazeWalk& walk, const quarn& maze, MazeWalk::Cell cell, int64_t now);
