// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "base/sheet_geometry.h"
#include "model/cell_codes.h"
#include "model/quarn.h"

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

// The codes of a maze at one moment, kept to be drawn after the maze has moved on.
struct MazeCodes {
  explicit MazeCodes(const quarn& maze) : MazeCodes(maze, 0, maze.height) {}
  // The band of `rows` rows from row `top`, for pictures drawn a band at a time.
  MazeCodes(const quarn& maze, int32_t top, int32_t rows) : width(maze.width), height(rows) {
    codes.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = top; y < top + height; ++y)
      for (int32_t x = 0; x < width; ++x) codes.push_back(maze.Get(x, y));
  }
  int8_t Get(int32_t x, int32_t y) const {
    return codes[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }

  int32_t width;
  int32_t height;
  std::vector<int8_t> codes;  // row by row from the top
};
