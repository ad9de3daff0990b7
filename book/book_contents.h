// SPDX-License-Identifier: MIT
#pragma once

// What the title page tells and what the pages are turned for: sizes as the grid takes them.
struct BookContents {
  int count = 1;
  int first = 1;         // the number of the book's first maze in the sequence from the start state
  int firstColumns = 0;  // the first maze
  int firstRows = 0;
  int lastColumns = 0;  // the last maze: another size in a progression
  int lastRows = 0;
  int largestColumns = 0;  // the maze of most cells
  int largestRows = 0;
};
