// SPDX-License-Identifier: MIT
#include "picture/book_layout.h"

#include <algorithm>

// Any count other than 2, 4 or 6 gives one slot a page; on a landscape page the grid's longer side
// runs across.
SlotGrid GridFor(int n, bool landscape) {
  switch (n) {
    case 2:
      return landscape ? SlotGrid{2, 1} : SlotGrid{1, 2};
    case 4:
      return {2, 2};
    case 6:
      return landscape ? SlotGrid{3, 2} : SlotGrid{2, 3};
    default:
      return {1, 1};
  }
}

PageLayout::PageLayout(double width, double height, SlotGrid grid)
    : width_(width), height_(height), grid_(grid) {}

// The foot band is left out of the height, gutters fall only between slots, and slots are numbered
// row by row: with 2 columns, slot 3 is column 1 of row 1.
BookBox PageLayout::Slot(int slot) const {
  const double content = height_ - kFootBand;
  const double w = (width_ - kGutter * (grid_.columns - 1)) / grid_.columns;
  const double h = (content - kGutter * (grid_.rows - 1)) / grid_.rows;
  const int column = slot % grid_.columns;
  const int row = slot / grid_.columns;
  return {column * (w + kGutter), row * (h + kGutter), w, h};
}

BookBox PageLayout::Heading(int slot) const {
  const BookBox box = Slot(slot);
  return {box.left, box.top, box.width, kHeadingBand};
}

// Scales the picture to fit the room below the heading band, keeping its proportions, and centres
// it there: a 30 × 20 picture in a 90 × 40 room scales by 2 to 60 × 40, placed 15 in from the
// slot's left.
BookBox PageLayout::Picture(int slot, double pixelsWide, double pixelsHigh) const {
  const BookBox box = Slot(slot);
  const double room = box.height - kHeadingBand;
  const double scale = std::min(box.width / pixelsWide, room / pixelsHigh);
  const double w = pixelsWide * scale;
  const double h = pixelsHigh * scale;
  return {box.left + (box.width - w) / 2, box.top + kHeadingBand + (room - h) / 2, w, h};
}

BookBox PageLayout::Foot() const { return {0, height_ - kFootBand, width_, kFootBand}; }

namespace {

PageLayout LayoutOf(const BookSettings& settings, const BookPages& pages, int n) {
  return PageLayout(pages.width - 2 * settings.margin, pages.height - 2 * settings.margin,
                    GridFor(n, pages.landscape));
}

BookPages Turned(const BookSettings& settings, bool landscape) {
  BookPages pages;
  pages.landscape = landscape;
  pages.width = landscape ? settings.paper.height : settings.paper.width;
  pages.height = landscape ? settings.paper.width : settings.paper.height;
  return pages;
}

// Millimetres a cell of a columns x rows maze gets, n to a page.
double CellSize(const BookSettings& settings, const BookPages& pages, int n, int columns,
                int rows) {
  // The maze's columns and rows stand in as pixel sizes, so the width per column is what one cell
  // gets; it is zero or less when the heading band leaves no room.
  return LayoutOf(settings, pages, n).Picture(0, columns, rows).width / columns;
}

}  // namespace

PageLayout BookPages::Puzzles(const BookSettings& settings) const {
  return LayoutOf(settings, *this, settings.perPage);
}

PageLayout BookPages::Answers(const BookSettings& settings) const {
  return LayoutOf(settings, *this, answersPerPage);
}

BookPages PlanBookPages(const BookSettings& settings, int columns, int rows) {
  const BookPages portrait = Turned(settings, false);
  const BookPages landscape = Turned(settings, true);
  BookPages pages = portrait;
  // One maze a page turns the page only for a maze wider than it is high; with more to a page, the
  // side that gives cells more room wins, portrait on a tie.
  if (settings.perPage == 1) {
    if (columns > rows) pages = landscape;
  } else if (CellSize(settings, landscape, settings.perPage, columns, rows) >
             CellSize(settings, portrait, settings.perPage, columns, rows)) {
    pages = landscape;
  }
  pages.answersPerPage = settings.answersPerPage;
  // A setting of 0 lets the size choose: four answers a page, or one when a single puzzle a page
  // would get cells below kSmallestAnswerCell at four.
  if (pages.answersPerPage == 0) {
    const bool large =
        settings.perPage == 1 && CellSize(settings, pages, 4, columns, rows) < kSmallestAnswerCell;
    pages.answersPerPage = large ? 1 : 4;
  }
  return pages;
}
