// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "book/book_request.h"

// How long korvane-maze's work will take, from what it was asked, before any of it is done:
// the mazes skipped before --first, the book's mazes and pages. The figures are this machine's
// kind of speed (bench/ measures it), rounded up, so that an estimate is an order of size, for
// refusing the absurd and for showing progress where a user would wait.

// Seconds to build the mazes before the first, `passes` times (a book builds them again for its
// answers).
double SkipSeconds(const BookRequest& request, int passes);

// The largest --first whose skip stays within about a minute at the request's first size.
int LargestFirst(const BookRequest& request, int passes);

// Seconds to build the mazes of codes and pictures, the skip before them too.
double MazesSeconds(const BookRequest& request);

// Seconds to make the book: its mazes twice (puzzles and answers), the skip, and its pages
// painted at print resolution.
double BookSeconds(const BookRequest& request);

// The longest work begun: more is refused with its estimate.
constexpr double kLongestWorkSeconds = 3600;

// Work estimated to take longer than this shows its progress on a terminal.
constexpr double kProgressAfterSeconds = 2;

// An estimate as a person says it: "about 40 seconds", "about 17 hours".
std::string DurationText(double seconds);
