// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/book_layout.h"

// The options of a puzzle book on korvane-maze's command line, one row each, and the sizes of an
// easy-to-hard progression.

struct MazeSize {
  int columns = 0;
  int rows = 0;
};

struct BookOptions {
  BookSettings settings;
  std::optional<MazeSize> to;  // TO_COLUMNS TO_ROWS: the last maze of a progression
};

// A usage error's message, or nothing when a value is taken.
using UsageError = std::optional<std::string>;

// One of the book's options. korvane-maze's option table holds a row for each, after --book and
// only with it; to add one, add a row here (and a field of BookSettings for it).
struct BookOption {
  const char* name;    // "--paper"
  const char* values;  // the name of its one value ("PAPER"); "" for a flag
  std::string help;    // its line in --help
  // Takes the value ("" for a flag) into the settings; `name` is the row's, for the message.
  UsageError (*take)(const char* name, const std::string& value, BookSettings& settings);
};
const std::vector<BookOption>& BookOptionTable();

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
