// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>

#include "book/book_layout.h"

class quarn;

// What a book is asked to hold: its settings and its mazes, count of them numbered from first in
// the sequence from the program's start state, all of one size or growing evenly from the first
// size to the last.

struct MazeSize {
  int columns = 0;
  int rows = 0;
};

struct BookRequest {
  BookSettings settings = {};
  MazeSize firstSize = {};
  std::optional<MazeSize> lastSize = {};  // the last maze of a progression
  int first = 1;
  int count = 1;
};

// The size of maze k (0 to count - 1): the first size, or in a progression the sizes growing
// evenly from the first to the last, rounded to whole cells. Sides are taken up to the grid's
// smallest first, as the grid takes them.
MazeSize BookMazeSize(MazeSize first, const std::optional<MazeSize>& last, int k, int count);
MazeSize BookMazeSize(const BookRequest& request, int k);

// The book's maze with the most cells (the first on a tie), for the limits and the page's
// orientation.
MazeSize LargestBookMaze(MazeSize first, const std::optional<MazeSize>& last, int count);
MazeSize LargestBookMaze(const BookRequest& request);

// Builds the book's mazes in order and hands each, complete, to use(k, maze), k from 0. Maze k
// is maze number first + k of its size from the program's start state of the random source, the
// one that --first (first + k) builds at that size, so that its label alone prints it again:
// the mazes before it are built unseen as New builds them, and mazes of one size follow each
// other on one grid, restarted as New does (as --count prints them). A progression begins again
// from the start state at each new size. use returns false to stop.
void ForEachBookMaze(const BookRequest& request,
                     const std::function<bool(int k, quarn& maze)>& use);

// The cells of the mazes ForEachBookMaze builds unseen before the book's own, for an estimate of
// the time they take: first - 1 mazes of the first size, and a progression's as many again
// before each new size.
double CellsBuiltUnseen(const BookRequest& request);
