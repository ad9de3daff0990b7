// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/quarn.h"

// The codes of a maze at one moment, kept to be drawn after the maze has moved on.
struct MazeCodes {
  explicit MazeCodes(const quarn& maze) : MazeCodes(maze, 0, maze.height) {}
  // The band of `rows` rows from row `top`, for pictures drawn a band at a time.
  MazeCodes(const quarn& maze, int32_t top, int32_t rows) : width(maze.width), height(rows) {
    codes.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = top; y < top + height; ++y)
      for (int32_t x = 0; x < width; ++x) codes.push_back(maze.Get(x, y));
  }
  // The band of `rows` rows from row `top` of codes kept before.
  MazeCodes(const MazeCodes& maze, int32_t top, int32_t rows)
      : width(maze.width),
        height(rows),
        codes(maze.codes.begin() + static_cast<ptrdiff_t>(top) * width,
              maze.codes.begin() + static_cast<ptrdiff_t>(top + rows) * width) {}
  MazeCodes(const MazeCodes&) = default;
  MazeCodes(MazeCodes&&) = default;
  MazeCodes& operator=(const MazeCodes&) = default;
  MazeCodes& operator=(MazeCodes&&) = default;
  int8_t Get(int32_t x, int32_t y) const {
    return codes[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }

  int32_t width;
  int32_t height;
  std::vector<int8_t> codes;  // row by row from the top
};
