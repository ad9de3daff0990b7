// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "book/book_request.h"
#include "tools/book_options.h"

// What korvane-maze was asked to do.
struct MazeOptions {
  enum class Action { Mazes, ExportDesign, Help, Version };
  Action action = Action::Mazes;
  int columns = 0;
  int rows = 0;
  int count = 1;
  int first = 1;  // the number of the first maze printed, drawn or booked (--first)
  bool trace = false;
  bool solve = false;
  std::string design;       // a built-in sheet's name or a .bmp file; the start design by default
  std::string picture;      // where to write the last maze's picture, if anywhere
  std::string book;         // where to write the puzzle book, if anywhere
  BookOptions bookOptions;  // paper, mazes a page, margins, title; the progression's last size
  int toColumns = 0;        // TO_COLUMNS TO_ROWS, kept in bookOptions.to once read
  int toRows = 0;
  std::string exportDesign;  // --export-design NAME FILE
  std::string exportFile;

  MazeOptions();
};

// The extensions korvane-maze writes, lower case with the dot, the first being the usual one.
extern const std::vector<std::string> kPictureExtensions;
extern const std::vector<std::string> kBookExtensions;
extern const std::vector<std::string> kDesignExtensions;

// Where an option shows in the usage lines at the top of --help.
enum class UsageLine {
  MazesAndBook,  // [in brackets] on the lines of mazes as codes and pictures, and of a book
  Mazes,         // [in brackets] on the line of mazes as codes and pictures only
  Book,          // [in brackets] on the book's line
  BookItself,    // closing the book's line, before its sizes
  Own,           // a line of its own: the option and its values
  Answer,        // with the other answers on the last line: --help | --version
};

// One option: the parser and --help (its usage lines too) read this table. To add an option, add
// a row (and a field of MazeOptions for it); the parser and the help need nothing else. The book's
// own options come from BookOptionTable. Rows name their fields ({.name =
// "--count", .values = "N", ...}); what a row leaves out keeps the defaults below, except `take`,
// which every row has (the compiler warns about a row without it). The names in forOption and
// excludes are names of rows.
struct MazeOption {
  const char* name = "";    // "--count"
  const char* alias = "";   // a short name such as "-h", or ""
  const char* values = "";  // the names of its values, one a word ("N", "NAME FILE"); "" for a flag
  std::string help;         // its line in --help
  // Stores the values, one a word of `values` (none for a flag), and returns the usage error
  // for a malformed one, or "". `name` is the row's name, for the message.
  std::function<std::string(MazeOptions& options, const char* name,
                            const std::vector<std::string>& values)>
      take;
  const char* forOption = "";              // the option it only goes with ("--book"), if any
  std::vector<std::string> excludes = {};  // the options it cannot be combined with
  bool answersAlone = false;               // answered whatever else the line holds (--help)
  bool takesSizes = true;                  // false: no COLUMNS and ROWS may follow
  UsageLine usage = UsageLine::MazesAndBook;
};
const std::vector<MazeOption>& MazeOptionTable();

// The operands: pairs of sizes after the options, in order. To add a pair, add a row (and its
// two fields of MazeOptions); sizes are read and judged alike for every pair.
struct MazeSizeOperands {
  const char* columnsName;  // "COLUMNS"
  const char* rowsName;     // "ROWS"
  int MazeOptions::*columns;
  int MazeOptions::*rows;
  bool required;
  const char* forOption = "";  // the option the pair only goes with ("--book"), if any
};
const std::vector<MazeSizeOperands>& MazeSizeOperandTable();

// Parses the arguments after the program name. A usage error (an unknown option, a missing or
// malformed value, options that do not go together, too few or too many operands, sizes above
// the size policy's largest maze) gives its message instead.
struct ParsedOptions {
  std::optional<MazeOptions> options;
  std::string error;
};
ParsedOptions ParseMazeOptions(const std::vector<std::string>& args);

// The book the options ask for: its settings, sizes, first maze and count.
BookRequest BookRequestOf(const MazeOptions& options);

// The usage and the options, for --help.
std::string MazeHelp();
