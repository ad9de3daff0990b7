// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tile_pixels.h"

// A hand-drawn pixel glyph: '#' is ink, anything else is left alone.
struct Glyph {
  std::vector<std::string_view> rows;
  int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  int Height() const { return static_cast<int>(rows.size()); }
};

// Katakana for start (スタート) and goal (ゴール): glyphs drawn as they stand, and skeletons for a
// two-pixel pen (see Lettering), whose strokes lie three pixels apart so that a one-pixel gap is
// left once they are drawn.
namespace kana {
extern const Glyph kSu6, kGo6;                                 // first letters, 6 × 6
extern const Glyph kSuBold6, kTaBold6, kChoonBold6, kToBold6;  // スタート, 6 × 6 each
extern const Glyph kGo7, kChoonShort7, kRu7;                   // ゴール on one line, 14 × 7
extern const Glyph kSuSkeleton, kTaSkeleton, kChoonSkeleton, kToSkeleton;  // スタート
extern const Glyph kGoSkeleton, kChoonShortSkeleton, kRuSkeleton;          // ゴール
}  // namespace kana

// The two characters of the program's title, 迷 and 路, for the icon.
namespace kanji {
extern const Glyph kMei, kRo;
}

// The ink of a glyph whose top-left pixel lands on (x, y), every pixel drawn as a square pen of
// `pen` pixels.
Mask GlyphMask(const Glyph& glyph, int x, int y, int size, int margin = 0, int pen = 1);

// A word: letters at their offsets from its top-left corner, drawn with one pen.
struct Placed {
  const Glyph* glyph;
  int dx;
  int dy;
};
struct Lettering {
  std::vector<Placed> letters;
  int pen = 1;
  int Width() const;
  int Height() const;
};

// Inclusive pixel bounds of the room a tile leaves for its lettering.
struct Room {
  int x0, y0, x1, y1;
};

// Paints a word in one colour, centred in `room`; an odd pixel left over goes to the right and
// bottom.
void StampCentred(Tile& tile, const Lettering& word, const Room& room, uint8_t colour);
