// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The sizes of maze that the window and korvane-maze accept. Below the minimum the grid warns
// and uses the minimum; above the largest the maze is refused before anything is built.

// The smallest number of columns or rows a grid has.
constexpr int32_t kMinMazeSide = 5;

// The number of columns or rows a grid takes for a requested count: the count, or the smallest
// side for a smaller one. Limits judge sizes as taken.
constexpr int64_t SideAsTaken(int64_t requested) {
  return requested < kMinMazeSide ? kMinMazeSide : requested;
}

// The largest number of cells. The work stack walks its chain of chunks on every push and pop,
// so a build grows with the square of the cells: 1000 x 1000 takes about 3 s on a 2-core
// machine, and no command may freeze the window for longer.
constexpr int64_t kMaxMazeCells = int64_t{1} << 20;

// True when a maze of columns x rows cells is not larger than the largest.
constexpr bool MazeSizeAllowed(int64_t columns, int64_t rows) {
  return columns * rows <= kMaxMazeCells;
}
