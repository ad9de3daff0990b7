// SPDX-License-Identifier: MIT
#include "book/book_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr PaperSize kA4{210, 297};
constexpr PaperSize kLetter{215.9, 279.4};
constexpr PaperSize kB5{182, 257};
constexpr PaperSize kSixByNine{152.4, 228.6};

BookSettings Settings(PaperSize paper, int perPage, int answersPerPage = 0, double margin = 15) {
  BookSettings settings;
  settings.paper = paper;
  settings.perPage = perPage;
  settings.answersPerPage = answersPerPage;
  settings.margin = margin;
  return settings;
}

struct PageCase {
  std::string name;
  PaperSize paper;
  int perPage;
  int columns;
  int rows;
  double width;  // the page as printed
  double height;
  int answersPerPage;  // as planned when not asked for
  BookOrientation orientation = BookOrientation::Automatic;
};

class BookPageSize : public testing::TestWithParam<PageCase> {};

TEST_P(BookPageSize, FollowsTheMazeAndThePaper) {
  const PageCase& c = GetParam();
  BookSettings settings = Settings(c.paper, c.perPage);
  settings.orientation = c.orientation;
  const BookPages pages = PlanBookPages(settings, c.columns, c.rows, 10);
  EXPECT_DOUBLE_EQ(pages.width, c.width);
  EXPECT_DOUBLE_EQ(pages.height, c.height);
  EXPECT_EQ(pages.landscape, c.width > c.height);
  EXPECT_EQ(pages.answersPerPage, c.answersPerPage);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BookPageSize,
    testing::Values(
        PageCase{"WideOnA4IsLandscape", kA4, 1, 12, 7, 297, 210, 4},
        PageCase{"SquareIsPortrait", kA4, 1, 5, 5, 210, 297, 4},
        PageCase{"TallOnLetterIsPortrait", kLetter, 1, 6, 9, 215.9, 279.4, 4},
        PageCase{"OneWiderIsLandscape", kB5, 1, 31, 30, 257, 182, 4},
        PageCase{"LargeMazeGetsOneAnswerAPage", kA4, 1, 150, 150, 210, 297, 1},
        PageCase{"LargeSquaresTwoAPageAreSideBySide", kA4, 2, 150, 150, 297, 210, 4},
        // Two wide mazes print larger one above the other on a portrait page.
        PageCase{"TwoWideAPageArePortrait", kA4, 2, 30, 20, 210, 297, 4},
        PageCase{"FourWideAPageAreLandscape", kA4, 4, 30, 20, 297, 210, 4},
        PageCase{"SixSquareAPageArePortrait", kSixByNine, 6, 12, 12, 152.4, 228.6, 4},
        // A trim kept as asked, whatever the mazes would print larger on.
        PageCase{"WideKeptPortrait", kSixByNine, 1, 20, 14, 152.4, 228.6, 4,
                 BookOrientation::Portrait},
        PageCase{"TallKeptLandscape", kA4, 1, 6, 9, 297, 210, 4, BookOrientation::Landscape},
        PageCase{"FourWideKeptPortrait", kA4, 4, 30, 20, 210, 297, 4, BookOrientation::Portrait},
        PageCase{"NineAPageSquareArePortrait", kA4, 9, 8, 8, 210, 297, 4}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

TEST(BookPageSize, AnswersAPageAsAsked) {
  EXPECT_EQ(PlanBookPages(Settings(kA4, 1, 6), 150, 150, 10).answersPerPage, 6);
  EXPECT_EQ(PlanBookPages(Settings(kA4, 6, 1), 12, 8, 10).answersPerPage, 1);
}

TEST(BookGrid, FitsTheOrientation) {
  struct Case {
    int n;
    bool landscape;
    int columns;
    int rows;
  };
  for (const Case& c :
       {Case{1, false, 1, 1}, Case{1, true, 1, 1}, Case{2, false, 1, 2}, Case{2, true, 2, 1},
        Case{4, false, 2, 2}, Case{4, true, 2, 2}, Case{6, false, 2, 3}, Case{6, true, 3, 2},
        Case{9, false, 3, 3}, Case{9, true, 3, 3}}) {
    const SlotGrid grid = GridFor(c.n, c.landscape);
    EXPECT_EQ(grid.columns, c.columns) << c.n << " landscape " << c.landscape;
    EXPECT_EQ(grid.rows, c.rows) << c.n << " landscape " << c.landscape;
  }
}

bool Inside(const BookBox& inner, const BookBox& outer) {
  constexpr double e = 1e-9;
  return inner.left >= outer.left - e && inner.top >= outer.top - e &&
         inner.left + inner.width <= outer.left + outer.width + e &&
         inner.top + inner.height <= outer.top + outer.height + e;
}

// Every picture lies inside the printable area, below its heading and above the foot, keeps its
// proportions, fills its room one way and is centred in it the other.
TEST(BookPicturePlace, BelowItsHeadingAndCentredInTheRoomLeft) {
  struct Case {
    double width;
    double height;
    SlotGrid grid;
    double pixelsWide;
    double pixelsHigh;
  };
  for (const Case& c : {Case{180, 267, {1, 1}, 360, 210}, Case{180, 267, {1, 1}, 150, 900},
                        Case{267, 180, {2, 1}, 300, 300}, Case{180, 267, {2, 3}, 1000, 10},
                        Case{267, 180, {3, 2}, 77, 300}, Case{180, 267, {2, 2}, 450, 301}}) {
    const PageLayout layout(c.width, c.height, c.grid);
    const BookBox area{0, 0, c.width, c.height};
    const BookBox foot = layout.Foot();
    EXPECT_TRUE(Inside(foot, area));
    EXPECT_DOUBLE_EQ(foot.top + foot.height, c.height);
    for (int slot = 0; slot < c.grid.columns * c.grid.rows; ++slot) {
      const BookBox heading = layout.Heading(slot);
      const BookBox picture = layout.Picture(slot, c.pixelsWide, c.pixelsHigh);
      SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " slot " << slot);
      EXPECT_TRUE(Inside(picture, area));
      EXPECT_TRUE(Inside(heading, area));
      EXPECT_GE(picture.top, heading.top + heading.height - 1e-9);
      EXPECT_LE(picture.top + picture.height, foot.top + 1e-9);
      EXPECT_NEAR(picture.width / picture.height, c.pixelsWide / c.pixelsHigh, 1e-9);
      // The room left: the heading's width, from below the heading to the slot's foot, which is
      // the foot band or the gutter above the next row.
      const double roomTop = heading.top + heading.height;
      const int row = slot / c.grid.columns;
      const double roomBottom =
          row + 1 == c.grid.rows ? foot.top : layout.Heading(slot + c.grid.columns).top - kGutter;
      const double left = picture.left - heading.left;
      const double right = heading.left + heading.width - picture.left - picture.width;
      const double above = picture.top - roomTop;
      const double below = roomBottom - picture.top - picture.height;
      EXPECT_NEAR(left, right, 1e-9);
      EXPECT_NEAR(above, below, 1e-9);
      EXPECT_TRUE(left < 1e-9 || above < 1e-9) << "the picture fills its room one way";
      // Its heading sits just above it, in the slot.
      const BookBox over = layout.HeadingAbove(slot, picture);
      EXPECT_NEAR(over.top + over.height, picture.top, 1e-9);
      EXPECT_GE(over.top, heading.top - 1e-9);
      EXPECT_DOUBLE_EQ(over.width, heading.width);
    }
  }
}

// Text keeps kTextInset from the paper's edges however small the margins, and the pictures stay
// inside the printable area below the heading bands and, on puzzle pages, below the name line.
TEST(BookTextPlace, KeepsItsInsetFromThePaperEdge) {
  for (const double margin : {0.0, 2.0, 5.0, 15.0}) {
    for (const int n : {1, 2, 4, 6, 9}) {
      for (const bool nameLine : {false, true}) {
        BookSettings settings = Settings(kA4, n, n, margin);
        settings.nameLine = nameLine;
        const BookPages pages = PlanBookPages(settings, 12, 8, 10);
        const PageLayout layout = pages.Puzzles(settings);
        SCOPED_TRACE(testing::Message()
                     << "margin " << margin << ", " << n << " a page, name " << nameLine);
        // The paper in the printable area's measure.
        const BookBox paper{-margin, -margin, pages.width, pages.height};
        const BookBox inset{paper.left + kTextInset, paper.top + kTextInset,
                            paper.width - 2 * kTextInset, paper.height - 2 * kTextInset};
        EXPECT_TRUE(Inside(layout.Foot(), inset));
        EXPECT_TRUE(Inside(layout.TitleArea(), inset));
        EXPECT_TRUE(Inside(layout.ContentsArea(), inset));
        const BookBox name = layout.NameLine();
        EXPECT_EQ(name.height > 0, nameLine);
        EXPECT_TRUE(Inside(name, inset));
        const BookBox area{0, 0, pages.width - 2 * margin, pages.height - 2 * margin};
        for (int slot = 0; slot < layout.Slots(); ++slot) {
          const BookBox heading = layout.Heading(slot);
          const BookBox picture = layout.Picture(slot, 12, 8);
          EXPECT_TRUE(Inside(heading, inset)) << "slot " << slot;
          EXPECT_TRUE(Inside(picture, area)) << "slot " << slot;
          EXPECT_GE(heading.top, name.top + name.height - 1e-9) << "slot " << slot;
          EXPECT_GE(picture.top, heading.top + heading.height - 1e-9) << "slot " << slot;
        }
      }
    }
  }
}

// On a low page the bands of text and the space between mazes shrink, so that the mazes keep
// their share, but never below what their text needs at the smallest size.
TEST(BookBands, ShrinkOnLowPagesDownToTheirText) {
  struct Case {
    double height;  // the printable area's
    PageBands bands;
  };
  for (const Case& c :
       {Case{267, {9, 7, 15, 6}}, Case{120, {9, 7, 15, 6}}, Case{80, {6, 7 * 80 / 120.0, 10, 4}},
        Case{50, {2 * kSmallestLine, 7 * 50 / 120.0, 15 * 50 / 120.0, 2.5}}}) {
    const PageBands bands = BandsFor(c.height);
    SCOPED_TRACE(testing::Message() << "height " << c.height);
    EXPECT_DOUBLE_EQ(bands.heading, c.bands.heading);
    EXPECT_DOUBLE_EQ(bands.foot, c.bands.foot);
    EXPECT_DOUBLE_EQ(bands.name, c.bands.name);
    EXPECT_DOUBLE_EQ(bands.gap, c.bands.gap);
  }
  // An 80 mm square with a name line: the puzzle's maze is no longer a third smaller than its
  // answer's.
  BookSettings settings = Settings({80, 80}, 1);
  settings.nameLine = true;
  const BookPages pages = PlanBookPages(settings, 10, 10, 1);
  const double puzzle = CellSize(pages.Puzzles(settings), 10, 10);
  const double answer = CellSize(pages.Answers(settings), 10, 10);
  EXPECT_GT(puzzle, answer * 0.8) << puzzle << " mm against " << answer << " mm";
}

// Answers take no more slots than the book's answers fill.
TEST(BookPageSize, AnswersAsFewSlotsAsAnswers) {
  for (const auto& [count, slots] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 4}, {40, 4}}) {
    EXPECT_EQ(PlanBookPages(Settings(kA4, 1), 40, 28, count).answersPerPage, slots) << count;
  }
}

// The gutter is the inner margin: on the left of right-hand (odd) pages, on the right of
// left-hand ones; a book printed on one side has only right-hand pages.
TEST(BookGutter, OnTheBindingSide) {
  struct Case {
    bool twoSided;
    int page;
    double left;
  };
  for (const Case& c : {Case{true, 1, 20}, Case{true, 2, 10}, Case{true, 3, 20},
                        Case{true, 626, 10}, Case{false, 1, 20}, Case{false, 2, 20}}) {
    BookSettings settings = Settings(kA4, 1, 0, 10);
    settings.twoSided = c.twoSided;
    settings.gutter = 10;
    const BookPages pages = PlanBookPages(settings, 6, 9, 10);
    EXPECT_DOUBLE_EQ(pages.PrintableLeft(settings, c.page), c.left)
        << "two-sided " << c.twoSided << ", page " << c.page;
    // The printable area leaves both margins and the gutter.
    EXPECT_DOUBLE_EQ(pages.Puzzles(settings).Foot().width, 210 - 2 * 10 - 10);
  }
}

}  // namespace
