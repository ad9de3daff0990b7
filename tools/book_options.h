// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/book_rules.h"

// The options of a puzzle book on korvane-maze's command line, one row each, and the book's
// refusals in their words: each setting by its option's name.

// The book's settings as the options give them, and the last size of a progression.
struct BookOptions {
  BookSettings settings;
  std::optional<MazeSize> to;  // TO_COLUMNS TO_ROWS: the last maze of a progression
};

// A usage error's message, or nothing when a value is taken.
using UsageError = std::optional<std::string>;

// One of the book's options. korvane-maze's option table holds a row for each, after --book and
// only with it (and with `needs`, when a row names one); --help's usage line lists them in
// order. To add one, add a row here and a field of BookSettings for it.
struct BookOption {
  const char* name;     // "--paper"
  const char* values;   // the name of its one value ("PAPER"); "" for a flag
  std::string help;     // its line in --help
  BookSetting setting;  // what it sets: refusals of that setting name this option
  // Takes the value ("" for a flag) into the settings, judged by the book's rules for it.
  UsageError (*take)(const BookOption& row, const std::string& value, BookSettings& settings);
  const char* needs = "";  // another option it only goes with ("--title"), if any
};
const std::vector<BookOption>& BookOptionTable();

// The option that sets it ("--paper"); "" for BookSetting::None and Sizes.
std::string OptionOf(BookSetting setting);

// A refusal as korvane-maze's usage error says it, naming what to change. `asTyped` is the value
// as written on the command line, for the rules of one option's value; for PicturesTooLarge, the
// design's name.
std::string InOptionNames(const BookRefusal& refusal, const std::string& asTyped = "");

// A warning as korvane-maze says it, naming what would help.
std::string InOptionNames(const BookWarning& warning);

// The papers --paper takes, for --help and the messages: "a4, a5, ... or WxHmm", with
// `defaultMark` after the default paper's name.
std::string PaperChoices(const std::string& defaultMark = "");
