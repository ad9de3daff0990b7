// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

class quarn;
class PictureSheet;

enum class Paper { A4, Letter };

// A printable book of mazes as a PDF: a page for each puzzle, then a page for each answer in the
// same order. Each page holds the maze's picture, embedded once at its own pixel size without
// loss, scaled uniformly into the printable area inside 15 mm margins and drawn without
// smoothing, under the heading 迷路 k or 答え k in IPAPGothic. Pages are landscape when the
// picture is wider than tall. The file is written whole or not at all.
class PuzzleBook {
 public:
  // Opens the book for pictures of columns x rows cells. Throws Exception when the file cannot
  // be made or the heading font is missing.
  PuzzleBook(const std::string& path, Paper paper, const PictureSheet& sheet, int columns,
             int rows);
  ~PuzzleBook();
  PuzzleBook(const PuzzleBook&) = delete;
  PuzzleBook& operator=(const PuzzleBook&) = delete;

  // Draws the next puzzle page.
  void AddPuzzle(const quarn& maze);
  // Keeps the solved maze for its answer page at the back.
  void AddAnswer(const quarn& maze);
  // Draws the answer pages and writes the file. Throws Exception naming the file and the reason.
  void Finish();

 private:
  struct Book;
  std::unique_ptr<Book> book_;
};
