// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "picture/book_layout.h"

class quarn;
class PictureSheet;

// What the title page tells and what the pages are turned for: sizes as the grid takes them.
struct BookContents {
  int count = 1;
  int first = 1;  // the number of the book's first maze in the sequence from the start state
  int firstColumns = 0;  // the first maze
  int firstRows = 0;
  int lastColumns = 0;  // the last maze: another size in a progression
  int lastRows = 0;
  int largestColumns = 0;  // the maze of most cells
  int largestRows = 0;
};

// A printable book of mazes as a PDF: an optional title page, the puzzles a few to a page in
// order, then the answers. Each maze has its heading (迷路 k, or 答え k with its puzzle's page)
// above its picture, embedded at its own pixel size without loss, scaled evenly into its place
// and drawn without smoothing; every page but the title page has its number at the foot. Text is
// set in IPAPGothic, embedded in the file. Pages are written into the file as they are finished,
// and the file is replaced whole or not at all.
class PuzzleBook {
 public:
  // Opens the book and draws its title page. Throws Exception, before anything is written, when
  // the file cannot be made, the font is missing or cannot show a character of the title.
  PuzzleBook(const std::string& path, const BookSettings& settings, const PictureSheet& sheet,
             const BookContents& contents);
  ~PuzzleBook();  // never throws; a book not finished leaves no file
  PuzzleBook(const PuzzleBook&) = delete;
  PuzzleBook& operator=(const PuzzleBook&) = delete;

  // Draws the next puzzle.
  void AddPuzzle(const quarn& maze);
  // Draws the next answer, a solved maze; the answers follow all the puzzles.
  void AddAnswer(const quarn& maze);
  // Ends the last page and puts the file in place. Throws Exception naming the file and the
  // reason.
  void Finish();

 private:
  struct Book;
  std::unique_ptr<Book> book_;
};
