// SPDX-License-Identifier: MIT
// korvane-maze's command line as CLI11 reads it from the option table: each line gives either
// the options it asks for or its usage error.
#include "tools/maze_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "base/built_in_designs.h"

namespace {

// Every field, so that a case shows all that a line changed.
std::string Describe(const MazeOptions& o) {
  std::ostringstream out;
  out << "action " << static_cast<int>(o.action) << ", " << o.columns << " x " << o.rows
      << ", first " << o.first << ", count " << o.count << (o.trace ? ", trace" : "")
      << (o.solve ? ", solve" : "") << ", design " << o.design << ", picture '" << o.picture
      << "', book '" << o.book << "'"
      << ", paper " << o.bookOptions.settings.paper.width << " x "
      << o.bookOptions.settings.paper.height << ", margin " << o.bookOptions.settings.margin
      << ", per page " << o.bookOptions.settings.perPage << "/"
      << o.bookOptions.settings.answersPerPage << ", title '" << o.bookOptions.settings.title << "'"
      << ", author '" << o.bookOptions.settings.author << "', orientation "
      << static_cast<int>(o.bookOptions.settings.orientation)
      << (o.bookOptions.settings.twoSided ? ", two-sided" : "") << ", gutter "
      << o.bookOptions.settings.gutter << (o.bookOptions.settings.nameLine ? ", name line" : "")
      << (o.bookOptions.settings.noAnswers ? ", no answers" : "")
      << (o.bookOptions.to ? ", to " + std::to_string(o.bookOptions.to->columns) + " x " +
                                 std::to_string(o.bookOptions.to->rows)
                           : "")
      << ", export '" << o.exportDesign << "' '" << o.exportFile << "'";
  return out.str();
}

struct Case {
  std::vector<std::string> args;
  std::function<void(MazeOptions&)> expect;  // applied to the defaults; null for an error
  std::string error;
};

void Sizes(MazeOptions& o, int columns, int rows) {
  o.columns = columns;
  o.rows = rows;
}

using Action = MazeOptions::Action;

const Case kCases[] = {
    // Values after a space or after "=", flags, and the last of a repeated option.
    {{"7", "9"}, [](MazeOptions& o) { Sizes(o, 7, 9); }, ""},
    {{"--count", "3", "7", "9"}, [](MazeOptions& o) { Sizes(o, 7, 9), o.count = 3; }, ""},
    {{"--count=3", "7", "9"}, [](MazeOptions& o) { Sizes(o, 7, 9), o.count = 3; }, ""},
    {{"7", "--count", "2", "9", "--count=4"},
     [](MazeOptions& o) { Sizes(o, 7, 9), o.count = 4; },
     ""},
    {{"--trace", "--solve", "--design=LINEMAP", "--picture", "m.png", "7", "9"},
     [](MazeOptions& o) {
       Sizes(o, 7, 9), o.trace = o.solve = true, o.design = "LINEMAP", o.picture = "m.png";
     },
     ""},
    {{"--paper", "letter", "--book", "b.pdf", "7", "9"},
     [](MazeOptions& o) {
       Sizes(o, 7, 9), o.bookOptions.settings.paper = {215.9, 279.4}, o.book = "b.pdf";
     },
     ""},
    {{"--book", "b.pdf", "--per-page", "4", "--title", "迷路の本", "--count", "3", "7", "9", "20",
      "30"},
     [](MazeOptions& o) {
       Sizes(o, 7, 9), o.book = "b.pdf", o.count = 3, o.bookOptions.settings.perPage = 4,
                       o.bookOptions.settings.title = "迷路の本", o.toColumns = 20, o.toRows = 30,
                       o.bookOptions.to = MazeSize{20, 30};
     },
     ""},
    {{"--book", "b.pdf", "--orientation", "landscape", "--two-sided", "--gutter", "12.5",
      "--name-line", "--author", "山田", "--per-page", "9", "--answers-per-page=9", "--paper",
      "Letter", "7", "9"},
     [](MazeOptions& o) {
       BookSettings& s = o.bookOptions.settings;
       Sizes(o, 7, 9), o.book = "b.pdf", s.orientation = BookOrientation::Landscape,
                       s.twoSided = s.nameLine = true, s.gutter = 12.5, s.author = "山田",
                       s.perPage = s.answersPerPage = 9, s.paper = {215.9, 279.4};
     },
     ""},
    {{"--book", "b.pdf", "7", "9", "20"}, nullptr, "TO_COLUMNS and TO_ROWS are needed"},
    {{"--two-sided", "7", "9"}, nullptr, "--two-sided is for --book"},
    {{"--two-sided=yes", "--book", "b.pdf", "7", "9"}, nullptr, "--two-sided takes no value"},
    // Mazes from the K-th on: any K from 1 whose skip lasts about a minute at most at the size
    // asked for (half as many in a book, which builds them twice), the last maze's number an int.
    {{"--first", "11", "--count", "10", "7", "9"},
     [](MazeOptions& o) { Sizes(o, 7, 9), o.first = 11, o.count = 10; },
     ""},
    {{"--first=3174604", "7", "9"}, [](MazeOptions& o) { Sizes(o, 7, 9), o.first = 3174604; }, ""},
    {{"--first=3174605", "7", "9"},
     nullptr,
     "--first 3174605 would first build the 3174604 mazes before it, about 60 seconds: at 7 x 9 "
     "cells --first goes up to 3174604"},
    {{"--first=1587303", "--book", "b.pdf", "7", "9"},
     nullptr,
     "--first 1587303 would first build the 1587302 mazes before it, about 60 seconds: at 7 x 9 "
     "cells --first goes up to 1587302 in a book"},
    // A book without answers builds them once; a progression builds them again before each new
    // size (7 x 9 and 8 x 9 here: 135 cells for each step of --first).
    {{"--first=3174604", "--no-answers", "--book", "b.pdf", "7", "9"},
     [](MazeOptions& o) {
       Sizes(o, 7, 9), o.first = 3174604, o.book = "b.pdf", o.bookOptions.settings.noAnswers = true;
     },
     ""},
    {{"--first=740742", "--count", "2", "--book", "b.pdf", "7", "9", "8", "9"},
     nullptr,
     "--first 740742 would first build the 740741 mazes before it, about 60 seconds: at 7 x 9 "
     "cells --first goes up to 740741 in a book"},
    {{"--first=2147483647", "7", "9"},
     nullptr,
     "--first 2147483647 would first build the 2147483646 mazes before it, about 11 hours: at 7 x "
     "9 cells --first goes up to 3174604"},
    {{"--first", "0", "7", "9"},
     nullptr,
     "--first needs a whole number from 1 to 2147483647, not 0"},
    {{"--first", "2147483647", "--count", "2", "7", "9"},
     nullptr,
     "--first 2147483647 and --count 2 go past maze 2147483647"},
    {{"--per-page", "2", "7", "9"}, nullptr, "--per-page is for --book"},
    // Between 5 x 2050 and 2050 x 5 lies a maze of 1027 x 1028 cells, above the limit.
    {{"--book", "b.pdf", "--count", "3", "5", "2050", "2050", "5"},
     nullptr,
     "1028 x 1028 cells is too large: a maze has at most 1048576 cells"},
    {{"--export-design", "LINEMAP", "l.bmp"},
     [](MazeOptions& o) {
       o.action = Action::ExportDesign, o.exportDesign = "LINEMAP", o.exportFile = "l.bmp";
     },
     ""},
    // A value is taken as it is, even when it looks like an option.
    {{"--design", "--trace", "7", "9"},
     [](MazeOptions& o) { Sizes(o, 7, 9), o.design = "--trace"; },
     ""},
    // Negative numbers are sizes, not options; they count as the smallest side.
    {{"-3", "7"}, [](MazeOptions& o) { Sizes(o, -3, 7); }, ""},
    {{"7", "-99999999999"}, [](MazeOptions& o) { Sizes(o, 7, 0); }, ""},
    // "--" ends the options.
    {{"--", "6", "5"}, [](MazeOptions& o) { Sizes(o, 6, 5); }, ""},
    {{"--", "-h", "5"}, nullptr, "COLUMNS and ROWS must be whole numbers, not -h"},
    {{"--", "6", "--help"}, nullptr, "COLUMNS and ROWS must be whole numbers, not --help"},
    {{"--trace", "--", "6", "--"}, nullptr, "COLUMNS and ROWS must be whole numbers, not --"},
    // --help and --version win over anything else before "--", the first of them over the other.
    {{"--help"}, [](MazeOptions& o) { o.action = Action::Help; }, ""},
    {{"-h"}, [](MazeOptions& o) { o.action = Action::Help; }, ""},
    {{"7", "--bogus", "--help"}, [](MazeOptions& o) { o.action = Action::Help; }, ""},
    {{"--count", "x", "--version", "--help"},
     [](MazeOptions& o) { o.action = Action::Version; },
     ""},
    {{"--help", "--count"}, [](MazeOptions& o) { o.action = Action::Help; }, ""},
    // Unknown options, as typed.
    {{"--bogus", "7", "7"}, nullptr, "unknown option --bogus"},
    {{"--bogus=3", "7", "7"}, nullptr, "unknown option --bogus=3"},
    {{"-count", "3", "7", "7"}, nullptr, "unknown option -count"},
    // Values missing or malformed.
    {{"7", "7", "--count"}, nullptr, "--count needs a value"},
    {{"--count", "", "7", "7"}, nullptr, "--count needs a value"},
    {{"--count=", "6", "6", "6"}, nullptr, "--count needs a value"},
    {{"--trace=", "6", "6"}, nullptr, "--trace takes no value"},
    {{"--export-design=", "LINEMAP", "l.bmp"}, nullptr, "--export-design needs a value"},
    {{"--count=", "--help"}, nullptr, "--count needs a value"},
    // A value that looks like an empty one is still a value, and after "--" an operand.
    {{"--title", "--count=", "--book", "b.pdf", "7", "7"},
     [](MazeOptions& o) {
       Sizes(o, 7, 7), o.bookOptions.settings.title = "--count=", o.book = "b.pdf";
     },
     ""},
    {{"--", "--count=", "7"}, nullptr, "COLUMNS and ROWS must be whole numbers, not --count="},
    {{"--count", "0", "7", "7"},
     nullptr,
     "--count needs a whole number from 1 to 2147483647, not 0"},
    {{"--count=1.5", "7", "7"},
     nullptr,
     "--count needs a whole number from 1 to 2147483647, not 1.5"},
    {{"--trace=yes", "7", "7"}, nullptr, "--trace takes no value"},
    // A flag takes no value, whichever; three dashes make no option CLI11 would read as one.
    {{"--trace=true", "7", "7"}, nullptr, "--trace takes no value"},
    {{"--solve=false", "7", "7"}, nullptr, "--solve takes no value"},
    {{"---count", "2", "7", "7"}, nullptr, "unknown option ---count"},
    {{"--title", "---count", "--book", "b.pdf", "7", "7"},
     [](MazeOptions& o) {
       Sizes(o, 7, 7), o.book = "b.pdf", o.bookOptions.settings.title = "---count";
     },
     ""},
    {{"--count", "2147483648", "7", "7"},
     nullptr,
     "--count needs a whole number from 1 to 2147483647, not 2147483648"},
    // A file's name ends in a type the option writes, in any case.
    {{"--picture", "x.txt", "7", "7"},
     nullptr,
     "--picture x.txt: the name must end in .png or .bmp"},
    {{"--picture", "x.PNG", "7", "7"},
     [](MazeOptions& o) { Sizes(o, 7, 7), o.picture = "x.PNG"; },
     ""},
    {{"--book", "b", "7", "7"}, nullptr, "--book b: the name must end in .pdf"},
    {{"--export-design", "LINEMAP"}, nullptr, "--export-design needs NAME and FILE"},
    {{"--paper", "a6", "--book", "b.pdf", "7", "7"},
     nullptr,
     "--paper is a3, a4, a5, b4, b5, letter, WxHmm or WxHin, not a6"},
    {{"--paper", "5081x100mm", "--book", "b.pdf", "7", "7"},
     nullptr,
     "--paper needs each side at most 5080 mm, not 5081x100mm"},
    {{"--paper", "300x60mm", "--book", "b.pdf", "7", "7"},
     nullptr,
     "margins of 15 mm leave less than 50 mm of the paper's 60 mm width: a smaller --margin or a "
     "larger --paper is needed"},
    // A file name that is only an extension names no file.
    {{"--picture", ".png", "7", "7"},
     nullptr,
     "--picture .png names no file: a name is needed before .png"},
    {{"--picture", "out/.BMP", "7", "7"},
     nullptr,
     "--picture out/.BMP names no file: a name is needed before .bmp"},
    {{"--book", "x/.pdf", "7", "7"},
     nullptr,
     "--book x/.pdf names no file: a name is needed before .pdf"},
    {{"--export-design", "LINEMAP", ".bmp"},
     nullptr,
     "--export-design .bmp names no file: a name is needed before .bmp"},
    {{"--picture", "a.png.png", "7", "7"},
     [](MazeOptions& o) { Sizes(o, 7, 7), o.picture = "a.png.png"; },
     ""},
    // Options that do not go together.
    {{"--paper", "a4", "7", "7"}, nullptr, "--paper is for --book"},
    {{"--book", "b.pdf", "--picture", "m.png", "7", "7"},
     nullptr,
     "--book cannot be combined with --picture"},
    {{"--solve", "--book", "b.pdf", "7", "7"}, nullptr, "--book cannot be combined with --solve"},
    {{"--trace", "--book", "b.pdf", "7", "7"}, nullptr, "--book cannot be combined with --trace"},
    {{"--export-design", "LINEMAP", "l.bmp", "--picture", "m.png"},
     nullptr,
     "--export-design cannot be combined with --picture"},
    {{"--book", "b.pdf", "--export-design", "LINEMAP", "l.bmp"},
     nullptr,
     "--export-design cannot be combined with --book"},
    {{"--export-design", "LINEMAP", "l.bmp", "--first", "2"},
     nullptr,
     "--export-design cannot be combined with --first"},
    {{"--export-design", "LINEMAP", "l.bmp", "--count", "2"},
     nullptr,
     "--export-design cannot be combined with --count"},
    {{"--solve", "--export-design", "LINEMAP", "l.bmp"},
     nullptr,
     "--export-design cannot be combined with --solve"},
    {{"--export-design", "LINEMAP", "l.bmp", "--trace"},
     nullptr,
     "--export-design cannot be combined with --trace"},
    {{"--design", "CASLEMAP", "--export-design", "LINEMAP", "l.bmp"},
     nullptr,
     "--export-design cannot be combined with --design"},
    {{"--export-design", "LINEMAP", "l.bmp", "7", "7"}, nullptr, "--export-design takes no sizes"},
    // Operands: two sizes, whole numbers, within the size policy as the grid takes them.
    {{}, nullptr, "COLUMNS and ROWS are needed"},
    {{"7"}, nullptr, "COLUMNS and ROWS are needed"},
    {{"7", "7", "7"}, nullptr, "too many operands: 7 after COLUMNS and ROWS"},
    {{"7", "7", "8", "x"}, nullptr, "too many operands: 8 and x after COLUMNS and ROWS"},
    {{"7", "7", "1", "2", "3", "4", "5"},
     nullptr,
     "too many operands: 1, 2, 3, 4 and 5 after COLUMNS and ROWS"},
    {{"7", "7", "1", "2", "3", "4", "5", "6"},
     nullptr,
     "too many operands: 6 after COLUMNS and ROWS (1, 2, 3, 4, 5 and 1 more)"},
    {{"7x", "7"}, nullptr, "COLUMNS and ROWS must be whole numbers, not 7x"},
    {{"99999999999", "5"}, nullptr, "99999999999 is too large: a maze has at most 1048576 cells"},
    {{"1024", "1024"}, [](MazeOptions& o) { Sizes(o, 1024, 1024); }, ""},
    {{"1025", "1024"}, nullptr, "1025 x 1024 cells is too large: a maze has at most 1048576 cells"},
    {{"209715", "1"}, [](MazeOptions& o) { Sizes(o, 209715, 1); }, ""},
    {{"209716", "1"}, nullptr, "209716 x 5 cells is too large: a maze has at most 1048576 cells"},
};

class MazeOptionsTest : public testing::TestWithParam<Case> {};

TEST_P(MazeOptionsTest, LineGivesItsOptionsOrItsUsageError) {
  const Case& c = GetParam();
  std::string line;
  for (const std::string& arg : c.args) line += " '" + arg + "'";
  SCOPED_TRACE("korvane-maze" + line);
  const ParsedOptions parsed = ParseMazeOptions(c.args);
  if (!c.expect) {
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_EQ(parsed.error, c.error);
    return;
  }
  MazeOptions expected;
  c.expect(expected);
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
  EXPECT_EQ(Describe(*parsed.options), Describe(expected));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, MazeOptionsTest, testing::ValuesIn(kCases));

// "--NAME=" is an empty value, refused as "--NAME ''" is, for every option that takes values.
TEST(MazeOptionsEmptyValue, IsAUsageErrorForEveryOption) {
  for (const MazeOption& row : MazeOptionTable()) {
    if (!*row.values) continue;
    const ParsedOptions parsed =
        ParseMazeOptions({std::string(row.name) + "=", "7", "7", "7", "--book", "b.pdf"});
    EXPECT_EQ(parsed.error, std::string(row.name) + " needs a value");
  }
}

// Thousands of extra operands are counted and a few of them named, not all listed.
TEST(MazeOptionsOperands, ThousandsTooManyAreCounted) {
  std::vector<std::string> args = {"7", "7"};
  for (int k = 1; k <= 50000; ++k) args.push_back(std::to_string(k));
  EXPECT_EQ(ParseMazeOptions(args).error,
            "too many operands: 50000 after COLUMNS and ROWS (1, 2, 3, 4, 5 and 49995 more)");
}

// The rules name rows of the table: a misspelt name would switch its rule off without a word.
TEST(MazeOptionTable, RulesNameItsRows) {
  std::set<std::string> names;
  for (const MazeOption& row : MazeOptionTable()) names.insert(row.name);
  for (const MazeOption& row : MazeOptionTable()) {
    EXPECT_TRUE(!*row.forOption || names.contains(row.forOption))
        << row.name << " is for " << row.forOption << ", which is not a row";
    for (const std::string& other : row.excludes) {
      EXPECT_TRUE(names.contains(other)) << row.name << " excludes " << other << ", not a row";
    }
  }
  for (const MazeSizeOperands& pair : MazeSizeOperandTable()) {
    EXPECT_TRUE(!*pair.forOption || names.contains(pair.forOption))
        << pair.columnsName << " is for " << pair.forOption << ", which is not a row";
  }
}

// Each row takes its own values: the parser has no other code for an option.
TEST(MazeOptionTable, EveryRowTakesItsValues) {
  for (const MazeOption& row : MazeOptionTable()) EXPECT_TRUE(row.take) << row.name;
}

// --help lists every option of the table with its values, and the designs by name.
TEST(MazeHelpTest, ListsEveryOptionAndDesign) {
  const std::string help = MazeHelp();
  for (const MazeOption& row : MazeOptionTable()) {
    EXPECT_NE(help.find(std::string("  ") + row.name), std::string::npos) << row.name;
  }
  size_t after = 0;  // in the table's order
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    const size_t at = help.find(design.resource, after);
    ASSERT_NE(at, std::string::npos) << design.resource;
    after = at;
  }
  EXPECT_NE(help.find(std::string(kStartDesign.resource) + " (default)"), std::string::npos);
}

// Whether the text names the option as a word of its own ("[--per-page N]", not
// "--answers-per-page").
bool NamesOption(const std::string& text, const std::string& option) {
  for (size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
    const char before = at > 0 ? text[at - 1] : ' ';
    const size_t end = at + option.size();
    const char after = end < text.size() ? text[end] : ' ';
    if ((before == ' ' || before == '[') && (after == ' ' || after == ']' || after == '\n')) {
      return true;
    }
  }
  return false;
}

// The usage lines above the options name each of them: a row added to the table alone would be
// missing there.
TEST(MazeHelpTest, UsageNamesEveryOption) {
  const std::string help = MazeHelp();
  const std::string usage = help.substr(0, help.find("\n\n"));
  for (const MazeOption& row : MazeOptionTable()) {
    EXPECT_TRUE(NamesOption(usage, row.name)) << row.name;
  }
}

}  // namespace
