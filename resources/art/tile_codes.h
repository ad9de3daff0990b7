// SPDX-License-Identifier: MIT
#pragma once

#include "model/cell_codes.h"

// What the tile of a cell code shows, in the terms the drawing needs.
enum class TileKind {
  Ground,     // spare codes 56..60: plain ground
  Unvisited,  // code 1
  Passage,    // dead ends, corners, junctions, straight corridors
  Crossing,   // two straight corridors, one passing over the other
  Start,
  Goal,
};

struct TileLook {
  TileKind kind = TileKind::Ground;
  int open = 0;              // opening bits toward neighbouring cells
  int route = 0;             // sides the route mark runs to; for a crossing the marked passage(s)
  bool upDownOnTop = false;  // crossings: which corridor passes over
};

constexpr int kFirstCode = CellUnvisited;
constexpr int kLastCode = CellLastTile;

// The tile of cell code 1..60, read from the model's cell-code table.
TileLook LookOf(int code);
