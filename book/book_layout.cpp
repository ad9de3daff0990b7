// SPDX-License-Identifier: MIT
#include "book/book_layout.h"

#include <algorithm>

// Only 2, 4, 6 and 9 give more than one slot; 1, 3, 5 and any other n give a single slot. On
// landscape pages, 2 and 6 lay their slots side by side, so 6 becomes 3 columns by 2 rows.
SlotGrid GridFor(int n, bool landscape) {
  switch (n) {
    case 2:
      return landscape ? SlotGrid{2, 1} : SlotGrid{1, 2};
    case 4:
      return {2, 2};
    case 6:
      return landscape ? SlotGrid{3, 2} : SlotGrid{2, 3};
    case 9:
      return {3, 3};
    default:
      return {1, 1};
  }
}

PageBands BandsFor(double height) {
  // The bands shrink in proportion to pages shorter than kRoomyHeight but never grow beyond it,
  // and each has a floor. Half of kRoomyHeight gives half of each band unless that falls below its
  // floor.
  const double share = std::min(1.0, height / kRoomyHeight);
  return {.heading = std::max(kHeadingBand * share, 2 * kSmallestLine),
          .foot = std::max(kFootBand * share, kSmallestLine),
          .name = std::max(kNameBand * share, 2 * kSmallestLine),
          .gap = std::max(kGutter * share, kSmallestGap)};
}

PageLayout::PageLayout(double width, double height, SlotGrid grid, TextRoom room, bool nameBand)
    : width_(width),
      height_(height),
      grid_(grid),
      room_(room),
      nameBand_(nameBand),
      bands_(BandsFor(height)) {}

double PageLayout::Top() const { return room_.top + (nameBand_ ? bands_.name : 0); }

double PageLayout::Bottom() const { return height_ - room_.bottom - bands_.foot; }

BookBox PageLayout::Slot(int slot) const {
  const double gap = bands_.gap;
  // Slots span the full width from 0 and are numbered row by row. For example, width 180, gap 5
  // and 3 columns give w = 56.67, and slot 4 is column 1, row 1, at left 61.67.
  const double w = (width_ - gap * (grid_.columns - 1)) / grid_.columns;
  const double h = (Bottom() - Top() - gap * (grid_.rows - 1)) / grid_.rows;
  const int column = slot % grid_.columns;
  const int row = slot / grid_.columns;
  return {column * (w + gap), Top() + row * (h + gap), w, h};
}

BookBox PageLayout::Heading(int slot) const {
  const BookBox box = Slot(slot);
  // The slot's width is narrowed to the text room, so a heading never runs into the inset at the
  // page edges.
  const double left = std::max(box.left, room_.left);
  const double right = std::min(box.left + box.width, width_ - room_.right);
  return {left, box.top, right - left, bands_.heading};
}

BookBox PageLayout::HeadingAbove(int slot, const BookBox& picture) const {
  BookBox band = Heading(slot);
  band.top = picture.top - band.height;
  return band;
}

BookBox PageLayout::Picture(int slot, double pixelsWide, double pixelsHigh) const {
  const BookBox box = Slot(slot);
  const double room = box.height - bands_.heading;
  // The picture keeps its shape and is centred below the heading band. For example, a 100 x 120
  // slot with a heading of 10 leaves room 110; 20 x 10 pixels scale by min(5, 11) = 5 to 100 x 50
  // and sit 30 below the band.
  const double scale = std::min(box.width / pixelsWide, room / pixelsHigh);
  const double w = pixelsWide * scale;
  const double h = pixelsHigh * scale;
  return {box.left + (box.width - w) / 2, box.top + bands_.heading + (room - h) / 2, w, h};
}

BookBox PageLayout::Foot() const {
  return {room_.left, Bottom(), width_ - room_.left - room_.right, bands_.foot};
}

BookBox PageLayout::NameLine() const {
  // With no name band, the result is an empty box at the text room's top left.
  if (!nameBand_) return {room_.left, room_.top, 0, 0};
  return {room_.left, room_.top, width_ - room_.left - room_.right, bands_.name};
}

BookBox PageLayout::TitleArea() const {
  const double height = height_ - room_.top - room_.bottom;
  // The title takes the upper half of the height inside the text room, and ContentsArea takes the
  // lower half.
  return {room_.left, room_.top, width_ - room_.left - room_.right, height / 2};
}

BookBox PageLayout::ContentsArea() const {
  BookBox box = TitleArea();
  box.top += box.height;
  return box;
}

double CellSize(const PageLayout& layout, int columns, int rows) {
  // The cell size is measured on slot 0, since every slot on a page has the same size.
  return layout.Picture(0, columns, rows).width / columns;
}

namespace {

// The room text needs beyond margins of this size.
TextRoom RoomFor(double margin) {
  // Text is kept kTextInset from the paper edge, and the margin already gives part of that; a
  // margin wider than the inset leaves 0.
  const double room = std::max(0.0, kTextInset - margin);
  return {room, room, room, room};
}

PageLayout LayoutOf(const BookSettings& settings, const BookPages& pages, int n, bool nameBand) {
  // The drawable width loses the margin on both sides and the gutter once.
  return PageLayout(pages.width - 2 * settings.margin - settings.gutter,
                    pages.height - 2 * settings.margin, GridFor(n, pages.landscape),
                    RoomFor(settings.margin), nameBand);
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
  return CellSize(LayoutOf(settings, pages, n, false), columns, rows);
}

bool Landscape(const BookSettings& settings, int columns, int rows) {
  switch (settings.orientation) {
    case BookOrientation::Portrait:
      return false;
    case BookOrientation::Landscape:
      return true;
    case BookOrientation::Automatic:
      break;
  }
  // With one maze a page, a wider maze turns the page; a square one stays portrait. Otherwise
  // landscape is chosen only when it gives strictly larger cells.
  if (settings.perPage == 1) return columns > rows;
  return CellSize(settings, Turned(settings, true), settings.perPage, columns, rows) >
         CellSize(settings, Turned(settings, false), settings.perPage, columns, rows);
}

}  // namespace

PageLayout BookPages::Puzzles(const BookSettings& settings) const {
  return LayoutOf(settings, *this, settings.perPage, settings.nameLine);
}

PageLayout BookPages::Answers(const BookSettings& settings) const {
  return LayoutOf(settings, *this, answersPerPage, false);
}

double BookPages::PrintableLeft(const BookSettings& settings, int page) const {
  // The gutter is on the left of odd, right-hand pages, and of every page when the book is
  // one-sided.
  const bool rightHand = !settings.twoSided || page % 2 == 1;
  return settings.margin + (rightHand ? settings.gutter : 0);
}

BookPages PlanBookPages(const BookSettings& settings, int columns, int rows, int count) {
  BookPages pages = Turned(settings, Landscape(settings, columns, rows));
  pages.answersPerPage = settings.answersPerPage;
  if (pages.answersPerPage == 0) {
    const bool large =
        settings.perPage == 1 && CellSize(settings, pages, 4, columns, rows) < kSmallestAnswerCell;
    // An answersPerPage of 0 means the number is chosen here: 1 for a single maze, or when four to
    // a page would give cells smaller than kSmallestAnswerCell; 2 for two mazes; otherwise 4. The
    // answers use the orientation chosen for the puzzles.
    pages.answersPerPage = large || count <= 1 ? 1 : count == 2 ? 2 : 4;
  }
  return pages;
}
