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
  for (const BookOption& row : BookOptionTable()) {
    if (name == row.name) return row.take(row, value, book.settings);
  }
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
  BookSettings settings;
  change(settings);
  return settings;
}
BookSettings Paper(double width, double height) {
  return With([&](BookSettings& s) { s.paper = {width, height}; });
}
const BookSettings kDefault;

class BookOptionValue : public testing::TestWithParam<OptionCase> {};

TEST_P(BookOptionValue, IsTakenOrRefused) {
  const OptionCase& c = GetParam();
  BookOptions book;
  const std::optional<std::string> error = Take(c.name, c.value, book);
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
}

const std::string kPapers = "--paper is a4, a5, b5, letter, 6x9in, 8.5x11in or WxHmm, not ";

const OptionCase kOptionCases[] = {
    OptionCase{"--paper", "a4", "", Paper(210, 297)},
    OptionCase{"--paper", "a5", "", Paper(148, 210)},
    OptionCase{"--paper", "b5", "", Paper(182, 257)},
    OptionCase{"--paper", "letter", "", Paper(215.9, 279.4)},
    OptionCase{"--paper", "6x9in", "", Paper(152.4, 228.6)},
    OptionCase{"--paper", "8.5x11in", "", Paper(215.9, 279.4)},
    OptionCase{"--paper", "100x150mm", "", Paper(100, 150)},
    OptionCase{"--paper", "297.5x210mm", "", Paper(210, 297.5)},  // kept upright
    OptionCase{"--paper", "5080x5080mm", "", Paper(5080, 5080)},
    // Names in any case.
    OptionCase{"--paper", "A4", "", Paper(210, 297)},
    OptionCase{"--paper", "Letter", "", Paper(215.9, 279.4)},
    OptionCase{"--paper", "6X9IN", "", Paper(152.4, 228.6)},
    OptionCase{"--paper", "100X150MM", "", Paper(100, 150)},
    OptionCase{"--paper", "a3", kPapers + "a3", kDefault},
    OptionCase{"--paper", "A3", kPapers + "A3", kDefault},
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
    OptionCase{"--name-line", "", "", With([](BookSettings& s) { s.nameLine = true; })}};

INSTANTIATE_TEST_SUITE_P(Table, BookOptionValue, testing::ValuesIn(kOptionCases));

// Each row's value is seen taken into the settings above, so a row added without its taking code,
// or taking into another field, fails here or there.
TEST(BookOptionTable, EveryRowHasACaseThatTakesItsValue) {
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
      ASSERT_FALSE(Take(name, value, book)) << name << " " << value;
      line += name + " " + value + " ";
    }
    const std::optional<BookRefusal> refusal =
        CheckBookRequest({.settings = book.settings, .firstSize = {10, 10}});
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
    EXPECT_EQ(InOptionNames(c.warning), c.text);
  }
  const BookRefusal speck{.setting = BookSetting::Paper,
                          .rule = BookRule::MazesTooSmall,
                          .limit = 10,
                          .margin = 0,
                          .length = 9.96,
                          .mazes = 1};
  EXPECT_EQ(InOptionNames(speck),
            "the puzzles, 1 a page, would print 9.96 mm across, less than 10 mm: a larger --paper");
}

}  // namespace
