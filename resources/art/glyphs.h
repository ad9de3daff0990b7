#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "tile_pixels.h"

// A hand-drawn pixel glyph: '#' is ink, anything else is left alone.
struct Glyph {
  std::vector<std::string_view> rows;
  int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  int Height() const { return static_cast<int>(rows.size()); }
};

// Katakana for start (スタート) and goal (ゴール), one set per lettering size. The number is
// the glyph height in pixels.
namespace kana {
extern const Glyph kSu6, kGo7;                     // first letters on 10-pixel tiles
extern const Glyph kSu8, kGo9;                     // first letters on 15-pixel tiles
extern const Glyph kSu7, kTa7, kChoon7, kTo7;      // スタート on 20-pixel tiles
extern const Glyph kGoSmall7, kChoonSmall7, kRu7;  // ゴール on one line of 20-pixel tiles
extern const Glyph kSu11, kTa11, kChoon11, kTo11;  // スタート on 40-pixel tiles
extern const Glyph kGo11, kChoonNarrow11, kRu11;   // ゴール on one line of 40-pixel tiles
}  // namespace kana

// The two characters of the program's title, 迷 and 路, for the icon.
namespace kanji {
extern const Glyph kMei, kRo;
}

// The ink of a glyph whose top-left pixel lands on (x, y).
Mask GlyphMask(const Glyph& glyph, int x, int y, int size, int margin = 0);

// Paints a glyph in one colour.
void Stamp(Tile& tile, const Glyph& glyph, int x, int y, uint8_t colour);

// Paints letters side by side from (x, y), each at its own offset from x.
struct Placed {
  const Glyph* glyph;
  int dx;
  int dy;
};
void StampWord(Tile& tile, std::initializer_list<Placed> letters, int x, int y, uint8_t colour);
