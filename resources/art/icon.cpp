// SPDX-License-Identifier: MIT
#include "icon.h"

#include <initializer_list>

#include "glyphs.h"
#include "tile_pixels.h"

namespace {

constexpr int kSize = 32;
constexpr int kSmallSize = 16;
constexpr uint8_t kDarkBlue = 0;
constexpr uint8_t kLightBlue = 1;
constexpr uint8_t kWallBlue = 2;

struct PlacedGlyph {
  const Glyph* glyph;
  int x, y;
};

// Each stroke of the characters is a light-blue corridor floor between darker walls.
IndexedPicture DrawCorridorGlyphs(int size, std::initializer_list<PlacedGlyph> glyphs) {
  Tile tile(size, kDarkBlue);
  for (const PlacedGlyph& placed : glyphs) {
    const Mask floor = GlyphMask(*placed.glyph, placed.x, placed.y, size, 1);
    Mask walls = floor.Grown(1);
    walls.Remove(floor);
    tile.Paint(walls, kWallBlue);
    tile.Paint(floor, kLightBlue);
  }
  IndexedPicture icon;
  icon.width = icon.height = size;
  icon.bitsPerPixel = 4;
  icon.palette = {0x001E6E, 0x8CD2FF, 0x2D5AAA};
  icon.palette.resize(16, 0x000000);
  icon.pixels = tile.Pixels();
  return icon;
}

}  // namespace

IndexedPicture DrawIcon() {
  return DrawCorridorGlyphs(kSize, {{&kanji::kMei, 1, 8}, {&kanji::kRo, 16, 8}});
}

IndexedPicture DrawSmallIcon() {
  // 迷's ink spans rows 1 to 12: centred, with room for its walls.
  return DrawCorridorGlyphs(kSmallSize, {{&kanji::kMei, 0, 1}});
}
