// SPDX-License-Identifier: MIT
#include "icon.h"

#include "glyphs.h"
#include "tile_pixels.h"

namespace {

constexpr int kSize = 32;
constexpr uint8_t kDarkBlue = 0;
constexpr uint8_t kLightBlue = 1;
constexpr uint8_t kWallBlue = 2;

}  // namespace

IndexedPicture DrawIcon() {
  Tile tile(kSize, kDarkBlue);
  // Each stroke of the characters is a light-blue corridor floor between darker walls.
  for (const auto& [glyph, x] : {std::pair{&kanji::kMei, 1}, std::pair{&kanji::kRo, 16}}) {
    const Mask floor = GlyphMask(*glyph, x, 8, kSize, 1);
    Mask walls = floor.Grown(1);
    walls.Remove(floor);
    tile.Paint(walls, kWallBlue);
    tile.Paint(floor, kLightBlue);
  }
  IndexedPicture icon;
  icon.width = icon.height = kSize;
  icon.bitsPerPixel = 4;
  icon.palette = {0x001E6E, 0x8CD2FF, 0x2D5AAA};
  icon.palette.resize(16, 0x000000);
  icon.pixels = tile.Pixels();
  return icon;
}
