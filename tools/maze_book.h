// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "book/book_contents.h"
#include "tools/book_options.h"

class PictureSheet;

// What the book of count mazes numbered from first holds: the sizes of its first, last and
// largest maze.
BookContents MazeBookContents(const BookOptions& book, MazeSize firstSize, int first, int count);

// Writes the puzzle book of count mazes, numbered from first (1 or more), from the program's
// start state of the random source: as --first and --count print them (one grid, restarted as
// New does), or in a progression each on a grid of its own size after the mazes before the
// first, built at the first size. The answers are the same mazes built again and solved, so that
// no page waits in memory. Each size warning is shown once. Throws Exception as PuzzleBook does.
void WriteMazeBook(const std::string& path, const BookOptions& book, MazeSize firstSize, int first,
                   int count, const PictureSheet& pictures);
