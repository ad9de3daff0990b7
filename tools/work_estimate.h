// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "book/book_request.h"

// How long korvane-maze's work will take, from what it was asked, before any of it is done:
// the mazes skipped before --first, the mazes themselves, a book's pictures and pages. The
// figures are this kind of machine's speed, so that an estimate is an order of size, for
// refusing the absurd and for showing progress where a user would wait.

// How a book's mazes are drawn, which sets the cost of its pictures.
struct BookDrawing {
  int tileSize;     // the design's tile edge in pixels
  bool twoColours;  // a sheet of 1 bit a pixel, whose pages cost a tenth of the others
};
// The drawing of a built-in design by name; for a file, the cheapest one can be (tiles of 2
// pixels, two colours), so that a refusal never rests on a guess against the user.
BookDrawing DrawingOf(const std::string& design);

// Seconds to build the mazes before the first (CellsBuiltUnseen: a progression's before each of
// its sizes), `passes` times (a book builds them again for its answers).
double SkipSeconds(const BookRequest& request, int passes);

// The largest --first whose skip stays within about a minute for the request's sizes.
int LargestFirst(const BookRequest& request, int passes);

// Seconds to build the mazes of codes and pictures, the skip before them too.
double MazesSeconds(const BookRequest& request);

// Seconds to make the book: the skip, its mazes twice (puzzles and answers; once without
// answers), their pictures and
// its pages painted at print resolution.
double BookSeconds(const BookRequest& request, const BookDrawing& drawing);

// The longest work begun: more is refused with its estimate.
constexpr double kLongestWorkSeconds = 3600;

// Work estimated to take longer than this shows its progress on a terminal.
constexpr double kProgressAfterSeconds = 2;

// An estimate as a person says it: "about 40 seconds", "about 17 hours".
std::string DurationText(double seconds);
