#include "icon.h"

#include <cstdio>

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

std::string IconAsXpm(const IndexedPicture& icon) {
  std::string xpm = "/* XPM */\nstatic char *korvane[] = {\n";
  char line[64];
  std::snprintf(line, sizeof line, "\"%d %d 16 1\",\n", icon.width, icon.height);
  xpm += line;
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = i < static_cast<int>(icon.palette.size()) ? icon.palette[i] : 0;
    std::snprintf(line, sizeof line, "\"%c c #%06X\",\n", 'a' + i, rgb);
    xpm += line;
  }
  for (int y = 0; y < icon.height; ++y) {
    xpm += '"';
    for (int x = 0; x < icon.width; ++x)
      xpm += static_cast<char>('a' + icon.pixels[y * icon.width + x]);
    xpm += y + 1 < icon.height ? "\",\n" : "\"\n";
  }
  return xpm + "};\n";
}
