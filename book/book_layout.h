// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Where a puzzle book puts things, in millimetres: the paper turned for the mazes, the grid of
// mazes on a page, each maze's heading band and its picture below, the band for the pupil's name
// at the top of a puzzle page, and the page number's band at the foot. Everything is measured
// inside the printable area, from its top-left corner; text keeps kTextInset from the paper's
// edges however small the margins.

struct PaperSize {
  double width = 210;  // across, the shorter side
  double height = 297;
};

// Which way the pages are turned: chosen for the mazes, or kept as asked for every page.
enum class BookOrientation { Automatic, Portrait, Landscape };

struct BookSettings {
  PaperSize paper;
  double margin = 15;
  int perPage = 1;         // 1, 2, 4, 6 or 9 puzzles a page
  int answersPerPage = 0;  // 1, 2, 4, 6 or 9; 0 for 4, or 1 for one large maze a page
  std::string title;       // a title page when not empty
  std::string author;      // the PDF's Author when not empty
  BookOrientation orientation = BookOrientation::Automatic;
  bool twoSided = false;   // printed on both sides and bound: right-hand starts, outer page numbers
  double gutter = 0;       // millimetres added to the inner margin (the binding side)
  bool nameLine = false;   // a line for the pupil's name and the date on each puzzle page
  bool kana = false;       // the book's own words in hiragana (BookWords)
  bool noAnswers = false;  // the puzzles alone: no answer pages (answersPerPage is not used)
  bool grayscale = false;  // the pictures in grays (GraySheet), for black-and-white printing
};

struct BookBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The heading band above each maze, the band at the foot for the page number, the band for the
// name and the date, the space between two mazes of a page, and the smallest cell that an answer
// four to a page may have. The bands and the space are these on a page whose printable area is
// at least kRoomyHeight high (PageBands).
constexpr double kHeadingBand = 9;
constexpr double kFootBand = 7;
constexpr double kNameBand = 15;
constexpr double kGutter = 6;
constexpr double kSmallestAnswerCell = 2;

constexpr double kRoomyHeight = 120;

// A line of text at the smallest size the book sets (kSmallestPoints in the book's font), and the
// least space between two mazes.
constexpr double kSmallestLine = 2.6;
constexpr double kSmallestGap = 2;

// The bands of text and the space between mazes on a page whose printable area is `height` high:
// on a lower page they shrink in proportion, so that the mazes keep their share of it, down to
// what their text needs at the smallest size (a heading and its label, a name line of two lines).
struct PageBands {
  double heading = kHeadingBand;
  double foot = kFootBand;
  double name = kNameBand;
  double gap = kGutter;
};
PageBands BandsFor(double height);

// No text comes nearer the paper's edge than this, so that a printer's unprintable rim cuts none.
constexpr double kTextInset = 5;

// The printable area must be at least this wide and high.
constexpr double kSmallestPrintable = 50;

struct SlotGrid {
  int columns = 1;
  int rows = 1;
};

// The grid of n mazes (1, 2, 4, 6 or 9) a page: two side by side on a landscape page, one above
// the other on a portrait one; six as 3 x 2 or 2 x 3; nine as 3 x 3.
SlotGrid GridFor(int n, bool landscape);

// How far text keeps from each edge of the printable area: what kTextInset asks beyond margins.
struct TextRoom {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// One page's geometry: a printable area of width x height holding a grid of mazes, below a band
// for the name and the date when nameBand is set.
class PageLayout {
 public:
  PageLayout(double width, double height, SlotGrid grid, TextRoom room = {}, bool nameBand = false);
  // The heading band of the maze in slot k, counted row by row from the top left, at the top of
  // its slot (where the heading of a picture that fills the slot's height sits); inside the text
  // room.
  BookBox Heading(int slot) const;
  // The heading band just above a picture of slot k.
  BookBox HeadingAbove(int slot, const BookBox& picture) const;
  // A picture of pixelsWide x pixelsHigh, scaled evenly to fill what its slot leaves for it and
  // its heading, and centred there with its heading.
  BookBox Picture(int slot, double pixelsWide, double pixelsHigh) const;
  // The band for the page number, inside the text room.
  BookBox Foot() const;
  // The band for the name and the date at the top, inside the text room; empty without one.
  BookBox NameLine() const;
  // The upper and the lower half of the area inside the text room: a title page's title and what
  // the book holds.
  BookBox TitleArea() const;
  BookBox ContentsArea() const;
  int Slots() const { return grid_.columns * grid_.rows; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  const PageBands& Bands() const { return bands_; }

 private:
  BookBox Slot(int slot) const;
  double Top() const;     // where the grid of slots begins
  double Bottom() const;  // where it ends, above the foot band
  double width_;
  double height_;
  SlotGrid grid_;
  TextRoom room_;
  bool nameBand_;
  PageBands bands_;
};

// The pages of a book whose largest maze is columns x rows cells.
struct BookPages {
  double width = 0;  // the page as printed, in millimetres
  double height = 0;
  bool landscape = false;
  int answersPerPage = 1;
  PageLayout Puzzles(const BookSettings& settings) const;
  PageLayout Answers(const BookSettings& settings) const;
  // The printable area's left edge on page p (from 1): the gutter is the inner margin, on the
  // left of a right-hand (odd) page and on the right of a left-hand one.
  double PrintableLeft(const BookSettings& settings, int page) const;
};

// The orientation asked for, or, when automatic: one puzzle a page is landscape when the maze is
// wider than tall; more a page take the orientation in which the puzzles print larger, portrait
// on a tie. Answers default to four a page, or one when one puzzle a page is asked for and four
// would print a cell smaller than kSmallestAnswerCell; and to no more slots than the book's
// `count` answers fill (one answer one a page, two two).
BookPages PlanBookPages(const BookSettings& settings, int columns, int rows, int count);

// Millimetres a cell of a columns x rows maze gets on a page of this layout.
double CellSize(const PageLayout& layout, int columns, int rows);
