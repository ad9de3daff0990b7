// SPDX-License-Identifier: MIT
#include "designs.h"

#include <cmath>

#include "base/built_in_designs.h"
#include "base/sheet_geometry.h"

namespace {

// Palettes list the colours a design uses; the rest of a 16-entry table is black and unused.
std::vector<uint32_t> Padded(std::vector<uint32_t> colours, size_t entries) {
  colours.resize(entries, 0x000000);
  return colours;
}

}  // namespace

const std::vector<Design>& BuiltInDesigns() {
  // In the order of the designs table, which gives each its name and tile edge.
  static_assert(std::size(kBuiltInDesigns) == 5, "a look for each design of the table");
  const auto& d = kBuiltInDesigns;
  static const std::vector<Design> designs = {
      {d[0].resource, d[0].tileSize, 1, {0x000000, 0xFFFFFF}, 1, DrawBlackTile},
      {d[1].resource, d[1].tileSize, 4,
       Padded({0x000080, 0x008000, 0x801010, 0xC0C000, 0xFF5000, 0xFF0000, 0xFFFFFF}, 16), 6,
       DrawLineTile},
      {d[2].resource, d[2].tileSize, 4,
       Padded({0x000000, 0x008000, 0x0006FF, 0xC0C040, 0x3F4015, 0xFFFFFF}, 16), 5, DrawYellowTile},
      {d[3].resource,
       d[3].tileSize,
       4,
       {0x00FFAA, 0x008000, 0x668166, 0x80FE7E, 0xFFFF00, 0xFF8000, 0xAA0000, 0x330000, 0xCB8787,
        0xFFFFFF, 0xCBCBCB, 0xAAAAAA, 0x808080, 0x333333, 0x000000},
       0,
       DrawCastleTile},
      {d[4].resource, d[4].tileSize, 4,
       Padded({0x000000, 0x008000, 0xFF9933, 0xFF0033, 0x80FF80, 0x333333, 0x99FF99}, 16), 1,
       DrawGreenTile},
  };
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
