// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/book_layout.h"
#include "book/book_request.h"

// The book's rules, and a refusal as data: which setting to change, which rule it broke, and the
// numbers that say by how much. Each front end words a refusal in its own terms (korvane-maze by
// its option names, a form by its field labels).

// The settings a refusal can name: the fields of BookRequest and BookSettings.
enum class BookSetting {
  None,   // no setting can help (the font is missing)
  Sizes,  // the first and the last size of the mazes
  Paper,
  Orientation,
  PerPage,
  AnswersPerPage,
  Title,
  Author,
  Margin,
  TwoSided,
  Gutter,
  NameLine,
  Kana,
  NoAnswers,
  Grayscale,
};

enum class BookRule {
  PaperSideNotAboveZero,  // a side of an own paper size is 0 or less
  PaperSideTooLong,       // a side is longer than `limit` mm
  NotMazesAPage,          // mazes a page is none of kMazesAPage
  NegativeMillimetres,    // a margin or gutter below 0
  MarginsLeaveTooLittle,  // margins (and gutter) leave less than `limit` mm of a side
  TooManyCells,           // the largest maze, columns x rows, has more than `limit` cells
  PicturesTooLarge,       // the largest maze's picture in tiles of `tileSize` pixels has more
                          // than `limit` cells (kMaxPicturePixels)
  FontMissing,            // the book's font is not installed: the book cannot be made
  TextNotShown,           // `characters` of the title or the author cannot be shown
  TextOnlySpaces,         // the title or the author is spaces and nothing else
  TitleDoesNotFit,        // the title does not fit its page even at `limit` points
  MazesTooSmall,          // `mazes` a page print `length` mm across at most, under `limit`
  HeadingsDoNotFit,       // the headings of `mazes` a page do not fit even at `limit` points
  PageTextDoesNotFit,     // page numbers, the name line or the contents do not fit at `limit`
};

struct BookRefusal {
  BookSetting setting;
  BookRule rule;
  double limit = 0;             // the rule's bound: millimetres, cells or points
  double margin = 0;            // the margins (MarginsLeaveTooLittle, and the rules of the text),
  double gutter = 0;            // MarginsLeaveTooLittle: the gutter on that side (0 when it is
                                // not across it),
  double length = 0;            // and the paper's side, in millimetres; MazesTooSmall: the side
  bool height = false;          // the side is the paper's height (else its width)
  int mazes = 0;                // mazes a page (MazesTooSmall, HeadingsDoNotFit)
  MazeSize size = {};           // TooManyCells, PicturesTooLarge: the largest maze
  int tileSize = 0;             // PicturesTooLarge: the design's tile edge in pixels
  std::string characters = {};  // TextNotShown: "X (U+XXXX)", each once
};

// What a book is warned of, as data like its refusals: it is made, but a reader or a print shop
// may find fault with it.
enum class BookCaution {
  NarrowCells,   // cells print `size` mm wide, under `limit` (a pencil line), `mazes` a page
  PagesTurned,   // a trim in inches turned to landscape for the mazes
  NearTheTrim,   // a picture comes within `size` mm of the paper's edge, under `limit`
  NarrowGutter,  // the inner margin `size` is under the binding's `limit` for `pages` pages;
                 // a gutter of `needed` would do
};

struct BookWarning {
  BookSetting setting;  // the setting it is about
  BookCaution caution;
  double size = 0;    // millimetres
  double limit = 0;   // millimetres
  double margin = 0;  // the margins, for what would help
  int mazes = 0;      // NarrowCells: mazes a page where the cells are narrowest
  int pages = 0;      // NarrowGutter: the book's pages
  double needed = 0;  // NarrowGutter: millimetres
};

// The named papers, lower case (names are taken in any case), B sizes as JIS has them, and the
// largest side of a page.
struct NamedPaper {
  const char* name;
  PaperSize size;
};
extern const std::vector<NamedPaper> kBookPapers;
constexpr double kLargestPaper = 5080;  // PDF pages are at most 200 inches a side

// The mazes a page a book can have.
extern const std::vector<int> kMazesAPage;

// An own paper of width x height millimetres, either way up.
std::optional<BookRefusal> CheckPaperSize(double width, double height);
// Mazes a page, for the setting PerPage or AnswersPerPage.
std::optional<BookRefusal> CheckMazesAPage(BookSetting setting, int mazes);
// A margin or gutter.
std::optional<BookRefusal> CheckMillimetres(BookSetting setting, double millimetres);

// The rules of a whole request that need no font, in order: the margins and gutter on the paper,
// then the size of the largest maze. The text's rules come with its plan (PlanBook).
std::optional<BookRefusal> CheckBookRequest(const BookRequest& request);
// The same where its largest maze is known (LargestBookMaze).
std::optional<BookRefusal> CheckBookRequest(const BookRequest& request, MazeSize largest);

// The pictures of a book whose largest maze is `largest`, drawn in tiles of tileSize pixels.
std::optional<BookRefusal> CheckBookPictures(MazeSize largest, int tileSize);
