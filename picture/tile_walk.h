// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "base/sheet_geometry.h"
#include "model/cell_codes.h"

// Calls place(cellLeft, cellTop, tileLeft, tileTop) for every cell whose code has a tile, row by
// row from the top: where the cell's square lies on the picture, and where its tile lies on a
// sheet of tile edge n. Codes outside 1 to 60 have no tile and are skipped. The grid is a quarn
// or anything else with width, height and Get(x, y).
template <typename Grid, typename Place>
void ForEachTile(const Grid& grid, int n, Place&& place) {
  for (int32_t y = 0; y < grid.height; ++y) {
    for (int32_t x = 0; x < grid.width; ++x) {
      const int code = grid.Get(x, y);
      if (code < CellUnvisited || code > CellLastTile) continue;
      place(x * n, y * n, TileColumn(code) * n, TileRow(code) * n);
    }
  }
}
