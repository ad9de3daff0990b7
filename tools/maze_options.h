// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/book_options.h"

// What korvane-maze was asked to do.
struct MazeOptions {
  enum class Action { Mazes, ExportDesign, Help, Version };
  Action action = Action::Mazes;
  int columns = 0;
  int rows = 0;
  int count = 1;
  bool trace = false;
  bool solve = false;
  std::string design = "YELLOMAP";  // a built-in sheet's name or a .bmp file
  std::string picture;              // where to write the last maze's picture, if anywhere
  std::string book;                 // where to write the puzzle book, if anywhere
  BookOptions bookOptions;          // paper, mazes a page, margins, title, progression
  std::string exportDesign;         // --export-design NAME FILE
  std::string exportFile;
};

// Parses the arguments after the program name. A usage error (an unknown option, a missing or
// malformed value, sizes above the size policy's largest maze) gives its message instead.
struct ParsedOptions {
  std::optional<MazeOptions> options;
  std::string error;
};
ParsedOptions ParseMazeOptions(const std::vector<std::string>& args);

// The usage and the options, for --help.
extern const char kMazeHelp[];
