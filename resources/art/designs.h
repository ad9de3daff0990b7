// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/bmp_writer.h"
#include "tile_codes.h"
#include "tile_pixels.h"

// One built-in design as the art program draws it: the sheet's format from its row of the
// designs table (base/built_in_designs.def), and its art, how each tile is drawn.
struct Design {
  std::string name;  // the resource name
  int tileSize;
  int bitsPerPixel;
  std::vector<uint32_t> palette;  // in stored order, unused entries included
  uint8_t ground;                 // index every tile starts from
  void (*drawTile)(Tile& tile, const TileLook& look);
};

// Each row's art: DrawBlackTile for the art named Black, in design_black.cpp, and so on.
#define BUILT_IN_DESIGN(resource, edge, menu, handler, caption, art, ...) \
  void Draw##art##Tile(Tile& tile, const TileLook& look);
#include "base/built_in_designs.def"
#undef BUILT_IN_DESIGN

// Every row of the designs table, in its order.
const std::vector<Design>& BuiltInDesigns();

// The sheet of a design: 6 columns by 10 rows of tiles, code c at column (c − 1) / 10 and row
// (c − 1) % 10.
IndexedPicture DrawSheet(const Design& design);

// Helpers the designs share.
inline int CountSides(int sides) {
  return ((sides & kLeft) != 0) + ((sides & kRight) != 0) + ((sides & kUp) != 0) +
         ((sides & kDown) != 0);
}
inline bool IsStraight(int sides) { return sides == kAcross || sides == kAlong; }

// The 90° wedge from the tile centre toward `side`, diagonals excluded: where an unmarked arm
// of a marked junction begins.
Mask Wedge(int size, int margin, int side);
