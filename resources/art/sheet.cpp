// SPDX-License-Identifier: MIT
#include "designs.h"

#include <cmath>

#include "base/built_in_designs.h"
#include "base/sheet_geometry.h"

const std::vector<Design>& BuiltInDesigns() {
  using DrawTile = void (*)(Tile&, const TileLook&);
  // Entry i is paired with kBuiltInDesigns[i] below, so the two tables must list the designs in
  // the same order.
  static constexpr DrawTile kArt[] = {
#define BUILT_IN_DESIGN(resource, edge, menu, handler, caption, art, ...) Draw##art##Tile,
#include "base/built_in_designs.def"
#undef BUILT_IN_DESIGN
  };
  // As a function-local static, the list is built once on the first call, and every later call
  // returns the same reference.
  static const std::vector<Design> designs = [] {
    std::vector<Design> all;
    for (size_t i = 0; i < std::size(kBuiltInDesigns); ++i) {
      const BuiltInDesign& row = kBuiltInDesigns[i];
      // Only the first paletteSize entries of the stored palette are copied.
      all.push_back(
          {row.resource, row.tileSize, row.bitsPerPixel,
           std::vector<uint32_t>(row.palette.begin(), row.palette.begin() + row.paletteSize),
           static_cast<uint8_t>(row.ground), kArt[i]});
    }
    return all;
  }();
  return designs;
}

IndexedPicture DrawSheet(const Design& design) {
  const int n = design.tileSize;
  IndexedPicture sheet;
  sheet.width = kSheetColumns * n;
  sheet.height = kSheetRows * n;
  sheet.bitsPerPixel = design.bitsPerPixel;
  sheet.palette = design.palette;
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height),
                      design.ground);
  // Each code gets a fresh tile filled with ground, so nothing the art paints on one tile carries
  // into the next.
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    Tile tile(n, design.ground);
    design.drawTile(tile, LookOf(code));
    const int left = TileColumn(code) * n;
    const int top = TileRow(code) * n;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        sheet.pixels[static_cast<size_t>((top + y) * sheet.width + left + x)] = tile.At(x, y);
      }
    }
  }
  return sheet;
}

Mask Wedge(int size, int margin, int side) {
  const double c = size / 2.0;
  Mask wedge(size, margin);
  // Tests pixel centres with strict inequalities, so pixels on a diagonal fall in no wedge. On a
  // 20-pixel tile (c = 10), pixel (0, 9) has dx −9.5 and dy −0.5 and lies left, while (0, 0) has
  // |dx| = |dy| and lies in none.
  return wedge.Where([&](int x, int y) {
    const double dx = x + 0.5 - c;
    const double dy = y + 0.5 - c;
    switch (side) {
      case kLeft:
        return -dx > std::abs(dy);
      case kRight:
        return dx > std::abs(dy);
      case kUp:
        return -dy > std::abs(dx);
      case kDown:
        return dy > std::abs(dx);
      default:
        return false;
    }
  });
}
