// SPDX-License-Identifier: MIT
#pragma once

#include "model/walk.h"
#include "toolkit/classes.h"

// Where the maze's cells lie on the board, in picture pixels: the maze's top-left corner and the
// tile's edge.
struct BoardCells {
  int left = 0, top = 0, tile = 1;

  TRect Rect(int x, int y) const {
    return ::Rect(left + x * tile, top + y * tile, left + (x + 1) * tile, top + (y + 1) * tile);
  }
  // The cell under a point; the point may be left of or above the maze (floor division).
  MazeWalk::Cell At(int x, int y) const { return {FloorDiv(x - left), FloorDiv(y - top)}; }

 private:
  int FloorDiv(int pixel) const {
    return pixel >= 0 ? pixel / tile : -((-pixel + tile - 1) / tile);
  }
};
