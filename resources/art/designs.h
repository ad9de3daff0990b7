// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tile_codes.h"
#include "tile_pixels.h"
#include "base/bmp_writer.h"

// One built-in design: the sheet's format and how each tile is drawn.
struct Design {
  std::string name;  // the resource name
  int tileSize;
  int bitsPerPixel;
  std::vector<uint32_t> palette;  // in stored order, unused entries included
  uint8_t ground;                 // index every tile starts from
  void (*drawTile)(Tile& tile, const TileLook& look);
};

void DrawBlackTile(Tile& tile, const TileLook& look);
void DrawLineTile(Tile& tile, const TileLook& look);
void DrawYellowTile(Tile& tile, const TileLook& look);
void DrawCastleTile(Tile& tile, const TileLook& look);
void DrawGreenTile(Tile& tile, const TileLook& look);

// BLACKMAP, LINEMAP, YELLOMAP, CASLEMAP and GREENMAP, by growing tile size.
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
