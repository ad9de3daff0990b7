// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "book/book_contents.h"
#include "book/book_layout.h"

class quarn;
class PictureSheet;

// The least resolution of the mazes' pictures as printed, in pixels an inch.
constexpr double kPrintPpi = 300;

// A usage error's message, naming the option to change, when some text of the book cannot be
// printed whole or a maze has no room below its heading: a title the font cannot show or that
// does not fit its page, headings that do not fit their slots. Nothing when all fits, or when the
// font is not installed (the book itself then says so). Needs the program's Gui application.
std::optional<std::string> CheckBookText(const BookSettings& settings,
                                         const BookContents& contents);

// A printable book of mazes as a PDF: an optional title page, the puzzles a few to a page in
// order, then the answers. Each maze has its heading (迷路 k with its number in the sequence and
// its size, or 答え k with its puzzle's page) above its picture, each of whose pixels is embedded
// as a whole block of pixels, without loss, so that it prints at kPrintPpi or more, and drawn
// without smoothing; every page but the title page has its number at the foot. A two-sided book
// puts puzzle 1 and the first answers on right-hand pages, its numbers on the outer edges and
// the gutter on the inner side. Text is set in IPAPGothic, embedded in the file, as large as fits
// (CheckBookText refuses a book whose text cannot fit). The pages have the paper's exact size,
// the file the author and an outline (the title page, 迷路, 答え). Pages are written into the file
// as they are finished, and the file is replaced whole or not at all.

class PuzzleBook {
 public:
  // Opens the book and draws its title page. Throws Exception, before anything is written, when
  // the file cannot be made, the font is missing, or the text cannot fit (CheckBookText). Warns
  // through MessageDlg when a cell would print smaller than 1 mm.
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
