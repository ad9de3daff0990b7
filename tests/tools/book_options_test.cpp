// SPDX-License-Identifier: MIT
#include "tools/book_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Takes a value as the option's row does; a name without a row fails the test.
std::optional<std::string> Take(const std::string& name, const std::string& value,
                                BookOptions& book) {
  // Finds the row whose name matches and lets its take function parse the value into
  // book.settings; an empty result means taken, otherwise it holds the refusal text.
  for (const BookOption& row : BookOptionTable()) {
    if (name == row.name) return row.take(row, value, book.settings);
  }
  // ADD_FAILURE marks the test failed but carries on, and the returned text makes the caller see
  // an error as well.
  ADD_FAILURE() << "no row for " << name;
  return "no row for " + name;
}

struct OptionCase {
  std::string name;
  std::string value;
  std::string error;      // empty when the value is taken
  BookSettings expected;  // what the settings hold afterwards
};

// The default settings with one change.
template <typename Change>
BookSettings With(Change change) {
  // Starts from default-constructed settings, the same as kDefault, so each case names only the
  // one field its option should change and every other field must stay at its default.
  BookSettings settings;
  change(settings);
  return settings;
}
// Paper sizes are in millimetres, width first.
BookSettings Paper(double width, double height) {
  return With([&](BookSettings& s) { s.paper = {width, height}; });
}
// Refused cases expect kDefault: a value that is refused must leave every field as it was.
const BookSettings kDefault;

class BookOptionValue : public testing::TestWithParam<OptionCase> {};

// Fields are compared one by one, doubles with EXPECT_DOUBLE_EQ, so sizes converted from inches,
// such as 8.5 x 25.4 = 215.9, pass within 4 ULPs of rounding.
TEST_P(BookOptionValue, IsTakenOrRefused) {
  const OptionCase& c = GetParam();
  BookOptions book;
  const std::optional<std::string> error = Take(c.name, c.value, book);
  // value_or("") turns a taken value into an empty string, so one comparison checks both outcomes.
  EXPECT_EQ(error.value_or(""), c.error);
  const BookSettings& s = book.settings;
  EXPECT_DOUBLE_EQ(s.paper.width, c.expected.paper.width);
  EXPECT_DOUBLE_EQ(s.paper.height, c.expected.paper.height);
  EXPECT_EQ(s.perPage, c.expected.perPage);
  EXPECT_EQ(s.answersPerPage, c.expected.answersPerPage);
  EXPECT_DOUBLE_EQ(s.margin, c.expected.margin);
  EXPECT_EQ(s.title, c.expected.title);
  EXPECT_EQ(s.author, c.expected.author);
  EXPECT_EQ(s.orientation, c.expected.orientation);
  EXPECT_EQ(s.twoSided, c.expected.twoSided);
  EXPECT_DOUBLE_EQ(s.gutter, c.expected.gutter);
  EXPECT_EQ(s.nameLine, c.expected.nameLine);
  EXPECT_EQ(s.kana, c.expected.kana);
  EXPECT_EQ(s.noAnswers, c.expected.noAnswers);
  EXPECT_EQ(s.grayscale, c.expected.grayscale);
}

// Unreadable paper values get this text with the value appended as given, such as "6x9" with no
// unit or "a6", which is not among the names.
const std::string kPapers = "--paper is a3, a4, a5, b4, b5, letter, WxHmm or WxHin, not ";

// Inches are multiplied by 25.4, so 6x9in gives 152.4 x 228.6. Sizes given wider than tall are
// swapped upright, so 11x8.5in is letter. Each side must be above 0 and at most 5080 mm, checked
// after conversion, so 6x200in (5080 mm) is taken while 6x200.1in is refused in millimetre words.
// Flag options take an empty value and set their field true.
const OptionCase kOptionCases[] = {
    OptionCase{"--paper", "a3", "", Paper(297, 420)},
    OptionCase{"--paper", "a4", "", Paper(210, 297)},
    OptionCase{"--paper", "a5", "", Paper(148, 210)},
    OptionCase{"--paper", "b4", "", Paper(257, 364)},  // JIS, as the schools' B sizes are
    OptionCase{"--paper", "b5", "", Paper(182, 257)},
    OptionCase{"--paper", "letter", "", Paper(215.9, 279.4)},
    // Any size in inches, as in millimetres.
    OptionCase{"--paper", "6x9in", "", Paper(152.4, 228.6)},
    OptionCase{"--paper", "8.5x11in", "", Paper(215.9, 279.4)},
    OptionCase{"--paper", "7x10in", "", Paper(177.8, 254)},
    OptionCase{"--paper", "5.5x8.5in", "", Paper(139.7, 215.9)},
    OptionCase{"--paper", "8.25x11in", "", Paper(209.55, 279.4)},
    OptionCase{"--paper", "11x8.5in", "", Paper(215.9, 279.4)},  // kept upright
    OptionCase{"--paper", "100x150mm", "", Paper(100, 150)},
    OptionCase{"--paper", "297.5x210mm", "", Paper(210, 297.5)},  // kept upright
    OptionCase{"--paper", "5080x5080mm", "", Paper(5080, 5080)},
    // Names in any case.
    OptionCase{"--paper", "A4", "", Paper(210, 297)},
    OptionCase{"--paper", "Letter", "", Paper(215.9, 279.4)},
    OptionCase{"--paper", "6X9IN", "", Paper(152.4, 228.6)},
    OptionCase{"--paper", "100X150MM", "", Paper(100, 150)},
    OptionCase{"--paper", "A3", "", Paper(297, 420)},
    OptionCase{"--paper", "B4", "", Paper(257, 364)},
    OptionCase{"--paper", "7X10IN", "", Paper(177.8, 254)},
    OptionCase{"--paper", "a6", kPapers + "a6", kDefault},
    OptionCase{"--paper", "6x9", kPapers + "6x9", kDefault},
    OptionCase{"--paper", "6x9inch", kPapers + "6x9inch", kDefault},
    OptionCase{"--paper", "6inx9in", kPapers + "6inx9in", kDefault},
    OptionCase{"--paper", "100x150", kPapers + "100x150", kDefault},
    OptionCase{"--paper", "100mm", kPapers + "100mm", kDefault},
    OptionCase{"--paper", "infxinfmm", kPapers + "infxinfmm", kDefault},
    OptionCase{"--paper", "100x150mmx2mm", kPapers + "100x150mmx2mm", kDefault},
    // Sizes that break a rule are told the rule.
    OptionCase{"--paper", "0x100mm", "--paper needs each side above 0 mm, not 0x100mm", kDefault},
    OptionCase{"--paper", "-10x100mm", "--paper needs each side above 0 mm, not -10x100mm",
               kDefault},
    OptionCase{"--paper", "5081x100mm", "--paper needs each side at most 5080 mm, not 5081x100mm",
               kDefault},
    OptionCase{"--paper", "100x5080.5mm",
               "--paper needs each side at most 5080 mm, not 100x5080.5mm", kDefault},
    OptionCase{"--paper", "0x9in", "--paper needs each side above 0 mm, not 0x9in", kDefault},
    OptionCase{"--paper", "6x200.1in", "--paper needs each side at most 5080 mm, not 6x200.1in",
               kDefault},
    OptionCase{"--paper", "6x200in", "", Paper(152.4, 5080)},
    OptionCase{"--orientation", "portrait", "",
               With([](BookSettings& s) { s.orientation = BookOrientation::Portrait; })},
    OptionCase{"--orientation", "Landscape", "",
               With([](BookSettings& s) { s.orientation = BookOrientation::Landscape; })},
    OptionCase{"--orientation", "sideways", "--orientation is portrait or landscape, not sideways",
               kDefault},
    OptionCase{"--per-page", "6", "", With([](BookSettings& s) { s.perPage = 6; })},
    OptionCase{"--per-page", "9", "", With([](BookSettings& s) { s.perPage = 9; })},
    OptionCase{"--per-page", "3", "--per-page is 1, 2, 4, 6 or 9, not 3", kDefault},
    OptionCase{"--per-page", "04", "--per-page is 1, 2, 4, 6 or 9, not 04", kDefault},
    OptionCase{"--answers-per-page", "1", "", With([](BookSettings& s) { s.answersPerPage = 1; })},
    OptionCase{"--answers-per-page", "9", "", With([](BookSettings& s) { s.answersPerPage = 9; })},
    OptionCase{"--answers-per-page", "0", "--answers-per-page is 1, 2, 4, 6 or 9, not 0", kDefault},
    OptionCase{"--margin", "0", "", With([](BookSettings& s) { s.margin = 0; })},
    OptionCase{"--margin", "12.5", "", With([](BookSettings& s) { s.margin = 12.5; })},
    OptionCase{"--margin", "-1", "--margin needs millimetres, 0 or more, not -1", kDefault},
    OptionCase{"--margin", "nan", "--margin needs millimetres, 0 or more, not nan", kDefault},
    OptionCase{"--margin", "1e3", "--margin needs millimetres, 0 or more, not 1e3", kDefault},
    OptionCase{"--gutter", "12.5", "", With([](BookSettings& s) { s.gutter = 12.5; })},
    OptionCase{"--gutter", "-1", "--gutter needs millimetres, 0 or more, not -1", kDefault},
    OptionCase{"--title", "やさしい迷路", "",
               With([](BookSettings& s) { s.title = "やさしい迷路"; })},
    OptionCase{"--author", "山田 花子", "", With([](BookSettings& s) { s.author = "山田 花子"; })},
    OptionCase{"--two-sided", "", "", With([](BookSettings& s) { s.twoSided = true; })},
    OptionCase{"--name-line", "", "", With([](BookSettings& s) { s.nameLine = true; })},
    OptionCase{"--kana", "", "", With([](BookSettings& s) { s.kana = true; })},
    OptionCase{"--no-answers", "", "", With([](BookSettings& s) { s.noAnswers = true; })},
    OptionCase{"--grayscale", "", "", With([](BookSettings& s) { s.grayscale = true; })}};

// One test per row of kOptionCases.
INSTANTIATE_TEST_SUITE_P(Table, BookOptionValue, testing::ValuesIn(kOptionCases));

// Each row's value is seen taken into the settings above, so a row added without its taking code,
// or taking into another field, fails here or there.
TEST(BookOptionTable, EveryRowHasACaseThatTakesItsValue) {
  // Every table row needs a take function and at least one case here that takes a value of it
  // without error; IsTakenOrRefused then checks which field that value lands in.
  for (const BookOption& row : BookOptionTable()) {
    EXPECT_NE(row.take, nullptr) << row.name;
    EXPECT_TRUE(
        std::any_of(std::begin(kOptionCases), std::end(kOptionCases),
                    [&](const OptionCase& c) { return c.name == row.name && c.error.empty(); }))
        << "no case takes a value of " << row.name;
  }
}

// The margins, and the gutter on the side it takes (across the page: the paper's width unless
// every page is landscape), leave at least 50 mm.
TEST(BookMargins, LeaveEnoughOfThePaper) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> options;
    std::string error;
  };
  const std::string kTooLittle = "a smaller --margin or a larger --paper is needed";
  const std::string kTooLittleWithGutter =
      "a smaller --margin or --gutter, or a larger --paper is needed";
  // With the default 15 mm margin and a4's 210 mm width, margins of 80 leave 210 - 160 = 50, so
  // 80.5 is refused; a gutter of 130 leaves 210 - 30 - 130 = 50, and 130.5 leaves 49.5. 300x60mm
  // is first turned upright to 60 wide, leaving 30. In landscape the gutter moves to the height:
  // 150 - 20 - 80.5 = 49.5 for the 100x150mm case, while a4's 297 mm height leaves plenty.
  for (const Case& c : {
           Case{{{"--paper", "a4"}, {"--margin", "80"}}, ""},
           Case{{{"--paper", "a4"}, {"--margin", "80.5"}},
                "margins of 80.5 mm leave less than 50 mm of the paper's 210 mm width: " +
                    kTooLittle},
           Case{{{"--paper", "60x300mm"}, {"--margin", "5"}}, ""},
           Case{{{"--paper", "60x300mm"}, {"--margin", "6"}},
                "margins of 6 mm leave less than 50 mm of the paper's 60 mm width: " + kTooLittle},
           Case{{{"--paper", "300x60mm"}},
                "margins of 15 mm leave less than 50 mm of the paper's 60 mm width: " + kTooLittle},
           Case{{{"--paper", "a4"}, {"--gutter", "130"}}, ""},
           Case{{{"--paper", "a4"}, {"--gutter", "130.5"}},
                "margins of 15 mm and a gutter of 130.5 mm leave less than 50 mm of the paper's "
                "210 mm width: " +
                    kTooLittleWithGutter},
           Case{{{"--paper", "a4"}, {"--gutter", "130.5"}, {"--orientation", "portrait"}},
                "margins of 15 mm and a gutter of 130.5 mm leave less than 50 mm of the paper's "
                "210 mm width: " +
                    kTooLittleWithGutter},
           Case{{{"--paper", "a4"}, {"--gutter", "130.5"}, {"--orientation", "landscape"}}, ""},
           Case{{{"--paper", "100x150mm"},
                 {"--margin", "10"},
                 {"--gutter", "80.5"},
                 {"--orientation", "landscape"}},
                "margins of 10 mm and a gutter of 80.5 mm leave less than 50 mm of the paper's "
                "150 mm height: " +
                    kTooLittleWithGutter},
           // What is not there is not advised smaller.
           Case{{{"--paper", "40x100mm"}, {"--margin", "0"}},
                "margins of 0 mm leave less than 50 mm of the paper's 40 mm width: a larger "
                "--paper is needed"},
           Case{{{"--paper", "60x100mm"}, {"--margin", "0"}, {"--gutter", "20"}},
                "margins of 0 mm and a gutter of 20 mm leave less than 50 mm of the paper's 60 mm "
                "width: a smaller --gutter or a larger --paper is needed"},
           // A landscape gutter leaves the width to the margins alone.
           Case{{{"--paper", "60x300mm"},
                 {"--margin", "6"},
                 {"--gutter", "1"},
                 {"--orientation", "landscape"}},
                "margins of 6 mm leave less than 50 mm of the paper's 60 mm width: " + kTooLittle},
       }) {
    BookOptions book;
    std::string line;
    for (const auto& [name, value] : c.options) {
      // Each option must be taken on its own; the refusal checked afterwards is the combined one
      // from CheckBookRequest.
      ASSERT_FALSE(Take(name, value, book)) << name << " " << value;
      // Lists the options taken, to name the failing case in the message.
      line += name + " " + value + " ";
    }
    // Every case passes the same firstSize, so only the options decide the refusal.
    const std::optional<BookRefusal> refusal =
        CheckBookRequest({.settings = book.settings, .firstSize = {10, 10}});
    // No refusal compares as an empty string, matching the cases that expect none.
    EXPECT_EQ(refusal ? InOptionNames(*refusal) : "", c.error) << line;
  }
}

// Warnings and refusals give their figures as precisely as keeps them true beside their bound,
// and advise only what would help: no fewer of one a page, no smaller margin of none.
TEST(BookWording, TrueFiguresAndAdviceThatHelps) {
  const std::string cells = " mm wide, narrower than a 2 mm pencil line: ";
  const std::string edge =
      " the paper's edge, where a print shop may cut them: --margin 3 or more "
      "keeps them 3 mm clear";
  struct Case {
    BookWarning warning;
    std::string text;
  };
  // Figures carry as many decimals as keep them on the true side of their bound: 1.966 prints 1.97
  // and 0.033 prints 0.03, but 1.9999 keeps four, since 2.00 would not read as narrower than 2.
  // Advice follows the fields: a margin of 0 drops "a smaller --margin", and a last field of 1
  // drops "fewer --per-page". A trim distance of 0 reads "up to".
  for (const Case& c : {
           Case{{BookSetting::PerPage, BookCaution::NarrowCells, 1.966, 2, 15, 1},
                "cells print 1.97" + cells +
                    "a larger --paper, a smaller --margin or smaller mazes"},
           Case{{BookSetting::PerPage, BookCaution::NarrowCells, 0.033, 2, 0, 4},
                "cells print 0.03" + cells + "fewer --per-page, a larger --paper or smaller mazes"},
           Case{{BookSetting::AnswersPerPage, BookCaution::NarrowCells, 1.9999, 2, 5, 9},
                "cells print 1.9999" + cells +
                    "fewer --answers-per-page, a larger --paper, a smaller --margin or smaller "
                    "mazes"},
           Case{{BookSetting::Margin, BookCaution::NearTheTrim, 2.96, 3, 0},
                "mazes print 2.96 mm from" + edge},
           Case{{BookSetting::Margin, BookCaution::NearTheTrim, 0, 3, 0},
                "mazes print up to" + edge},
           Case{{.setting = BookSetting::Gutter,
           .caution = BookCaution::NarrowGutter,
           .size = 15,
           .limit = 15.875,
           .margin = 15,
           .pages = 301,
           .needed = 0.875},
                "an inner margin of 15.0 mm is less than the 15.9 mm print-on-demand binding asks "
                "for at 301 pages: --gutter 0.9 or more"},
       }) {
    // In the gutter case, 15, 15.875 and 0.875 print with one decimal as 15.0, 15.9 and 0.9.
    EXPECT_EQ(InOptionNames(c.warning), c.text);
  }
  // The mazes would print under 10 mm: 9.96 keeps two decimals to stay below 10, and with margin 0
  // and one maze a page the only advice left is a larger --paper.
  const BookRefusal speck{.setting = BookSetting::Paper,
                          .rule = BookRule::MazesTooSmall,
                          .limit = 10,
                          .margin = 0,
                          .length = 9.96,
                          .mazes = 1};
  EXPECT_EQ(InOptionNames(speck),
            "the puzzles, 1 a page, would print 9.96 mm across, less than 10 mm: a larger --paper");
}

// A book's pictures are bounded in pixels: the limit in cells is the design's, and the hint names
// the built-in design of the largest tiles that would do.
TEST(BookPictures, TooLargeForTheDesignNamesItsLimitAndADesignThatFits) {
  struct Case {
    MazeSize largest;
    int tileSize;
    std::string design;
    std::string error;
  };
  // Every design shares this pixel bound; the cell limit is the bound divided by the tile's area,
  // rounded down: 268435456 / 400 = 671088 for 20-pixel tiles, / 1600 = 167772 for 40, and / 4096
  // = 65536 for 64.
  const std::string kPixels = " cells (268435456 pixels); ";
  // 819 x 819 at 20 pixels is 16380 x 16380 = 268304400 pixels, within the bound; 820 x 819 makes
  // 268632000, over it. The hint names the largest built-in tiles that fit: 671580 cells at 225
  // pixels each come to 151105500, so LINEMAP; 600 x 600 at 20 pixels is 144000000, so YELLOMAP;
  // 1024 x 1024 is too large at 20 pixels but fits at 15.
  for (const Case& c : {
           Case{{819, 819}, 20, "YELLOMAP", ""},
           Case{{820, 819},
                20,
                "YELLOMAP",
                "820 x 819 cells is too large for a book in YELLOMAP: its 20-pixel tiles make "
                "pictures of at most 671088" +
                    kPixels + "--design LINEMAP (15-pixel tiles) or smaller mazes would do"},
           Case{{600, 600},
                40,
                "GREENMAP",
                "600 x 600 cells is too large for a book in GREENMAP: its 40-pixel tiles make "
                "pictures of at most 167772" +
                    kPixels + "--design YELLOMAP (20-pixel tiles) or smaller mazes would do"},
           Case{{1024, 1024}, 10, "BLACKMAP", ""},
           Case{{1024, 1024},
                64,
                "big.bmp",
                "1024 x 1024 cells is too large for a book in big.bmp: its 64-pixel tiles make "
                "pictures of at most 65536" +
                    kPixels + "--design LINEMAP (15-pixel tiles) or smaller mazes would do"},
       }) {
    // CheckBookPictures sees only the size and the tile size; the design name is used only in the
    // wording.
    const std::optional<BookRefusal> refusal = CheckBookPictures(c.largest, c.tileSize);
    EXPECT_EQ(refusal ? InOptionNames(*refusal, c.design) : "", c.error) << c.design;
  }
}

}  // namespace
