// SPDX-License-Identifier: MIT
#include "icon.h"

#include <functional>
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

constexpr uint8_t kPaperWhite = 3;

// A sheet of paper on the dark ground, its top right corner folded down, as 迷路プリント's
// icons show it behind their character.
void DrawPaper(Tile& tile, int left, int top, int right, int bottom, int fold) {
  Mask paper(tile.Size(), 0);
  paper.Rect(left, top, right, bottom);
  paper.Where([&](int x, int y) { return x - (right - fold) > y - top; }, false);
  tile.Paint(paper, kPaperWhite);
  Mask crease(tile.Size(), 0);
  crease.Where([&](int x, int y) {
    return x >= right - fold && x <= right && y >= top && y <= top + fold &&
           (x == right - fold || y == top + fold) && x - (right - fold) <= y - top;
  });
  tile.Paint(crease, kWallBlue);
}

// Each stroke of the characters is a light-blue corridor floor between darker walls, on the
// dark ground or on what `ground` draws first.
IndexedPicture DrawCorridorGlyphs(int size, std::initializer_list<PlacedGlyph> glyphs,
                                  const std::function<void(Tile&)>& ground = nullptr) {
  Tile tile(size, kDarkBlue);
  if (ground) ground(tile);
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
  icon.palette = {0x001E6E, 0x8CD2FF, 0x2D5AAA, 0xFFFFFF};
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

IndexedPicture DrawPrintIcon() {
  return DrawCorridorGlyphs(kSize, {{&kanji::kMei, 9, 11}}, [](Tile& tile) {
    DrawPaper(tile, 4, 1, 27, 30, 6);
    Mask nameLine(kSize, 0);
    nameLine.Rect(8, 6, 19, 6);
    tile.Paint(nameLine, kWallBlue);
  });
}

IndexedPicture DrawSmallPrintIcon() {
  return DrawCorridorGlyphs(kSmallSize, {{&kanji::kMei, 0, 2}},
                            [](Tile& tile) { DrawPaper(tile, 1, 0, 14, 15, 3); });
}
