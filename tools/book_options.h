// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "picture/book_layout.h"

// The values of a puzzle book on korvane-maze's command line (--paper, --orientation,
// --per-page, --answers-per-page, --title, --author, --margin, --two-sided, --gutter and
// --name-line) and the sizes of an easy-to-hard progression.

struct MazeSize {
  int columns = 0;
  int rows = 0;
};

struct BookOptions {
  BookSettings settings;
  std::optional<MazeSize> to;  // TO_COLUMNS TO_ROWS: the last maze of a progression
};

// Takes one option's value (none, "", for a flag) into the book; a usage error's message instead
// when it is malformed.
std::optional<std::string> ParseBookOption(const std::string& name, const std::string& value,
                                           BookOptions& book);

// The papers --paper takes, listed for --help and the messages: "a4, a5, ... or WxHmm", with
// `defaultMark` after the default paper's name.
std::string PaperChoices(const std::string& defaultMark = "");

// A usage error's message when the margins (and the gutter, on the side it takes) leave too
// little of the paper, naming the options to change; else nothing.
std::optional<std::string> CheckBookMargins(const BookOptions& book);

// The size of maze k (0 to count - 1): the first size, or in a progression the sizes growing
// evenly from the first to the last, rounded to whole cells. Sides are taken up to the grid's
// smallest first, as the grid takes them.
MazeSize BookMazeSize(MazeSize first, const std::optional<MazeSize>& last, int k, int count);

// The book's maze with the most cells (the first on a tie), for the limits and the page's
// orientation.
MazeSize LargestBookMaze(MazeSize first, const std::optional<MazeSize>& last, int count);
