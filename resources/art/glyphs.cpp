// SPDX-License-Identifier: MIT
#include "glyphs.h"

#include <algorithm>

namespace kana {

// ス and ゴ alone on 10-pixel tiles, in one-pixel strokes.
const Glyph kSu6{{
    "#####.",
    "....#.",
    "...#..",
    "..##..",
    ".#..#.",
    "#....#",
}};
const Glyph kGo6{{
    "...#.#",
    "...#.#",
    "###...",
    "..#...",
    "..#...",
    "###...",
}};

// スタート two to a line in 14 × 14 pixels: upright and slanting strokes two pixels wide, so
// that the letters still show on a dark floor.
const Glyph kSuBold6{{
    "######",
    "....##",
    "...##.",
    "..###.",
    ".##.##",
    "##...#",
}};
// Placed at dx 8 beside kSuBold6, whose six columns end at 5, so columns 6 and 7 of the word stay
// empty between the two letters.
const Glyph kTaBold6{{
    ".##...",
    ".#####",
    "##..##",
    ".##.#.",
    "..##..",
    "###...",
}};
// Its ink lies on rows 1 and 2 only, so at dy 8 under kSuBold6 the bar lands on rows 9 and 10 of
// the word.
const Glyph kChoonBold6{{
    "......",
    "######",
    "######",
    "......",
    "......",
    "......",
}};
// At offset (8, 8) it sets both Width and Height of the start lettering to 8 + 6 = 14.
const Glyph kToBold6{{
    ".##...",
    ".##...",
    ".###..",
    ".##.##",
    ".##...",
    ".##...",
}};

// ゴール on one line 14 pixels wide: the bar tucks in under the voicing mark.
const Glyph kGo7{{
    "....#.#",
    "....#.#",
    "####...",
    "..##...",
    "..##...",
    "..##...",
    "####...",
}};
// At dx 5 it overlaps kGo7's columns 5 and 6, which carry no ink on rows 3 and 4, so the bar
// touches no other stroke.
const Glyph kChoonShort7{{
    "...",
    "...",
    "...",
    "###",
    "###",
    "...",
    "...",
}};
// At dx 8 its six columns reach column 13, so the goal word is 14 wide and 7 high.
const Glyph kRu7{{
    "......",
    ".#.##.",
    ".#.##.",
    ".#.##.",
    ".#.##.",
    ".#.###",
    "##.##.",
}};

// Skeletons for a two-pixel pen: 11 × 11 letters once drawn.
const Glyph kSuSkeleton{{
    "########..",
    ".......#..",
    ".......#..",
    "......#...",
    ".....#....",
    "....#.#...",
    "...#...#..",
    "..#.....#.",
    ".#.......#",
    "#.........",
}};
// Ten by ten as stored; with a two-pixel pen, Width and Height each add pen − 1, giving 11 × 11.
const Glyph kTaSkeleton{{
    "....#.....",
    "...#######",
    "..#......#",
    ".#......#.",
    "#...#..#..",
    ".....##...",
    ".....#....",
    "....#.....",
    "..##......",
    "##........",
}};
const Glyph kChoonSkeleton{{
    "..........",
    "..........",
    "..........",
    "..........",
    ".########.",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
}};
const Glyph kToSkeleton{{
    "...#......",
    "...#......",
    "...#......",
    "...#.#....",
    "...#..##..",
    "...#....#.",
    "...#......",
    "...#......",
    "...#......",
    "...#......",
}};
const Glyph kGoSkeleton{{
    "......#..#",
    "......#..#",
    "..........",
    "..........",
    "######....",
    ".....#....",
    ".....#....",
    ".....#....",
    ".....#....",
    "######....",
}};
// Four columns wide as stored, five once drawn with a two-pixel pen.
const Glyph kChoonShortSkeleton{{
    "....",
    "....",
    "....",
    "....",
    "....",
    "....",
    "####",
    "....",
    "....",
    "....",
}};
// Seven columns wide as stored, eight once drawn with a two-pixel pen.
const Glyph kRuSkeleton{{
    ".#..#..",
    ".#..#..",
    ".#..#..",
    ".#..#..",
    ".#..#..",
    ".#..#..",
    ".#..#..",
    ".#..#.#",
    "#...##.",
    "#...#..",
}};

}  // namespace kana

namespace kanji {

// 迷: 米 under the walking radical's dot and zigzag, the long sweep along the bottom.
const Glyph kMei{{
    "...............",
    ".#....#...#....",
    "..#....#.#.....",
    "...........#...",
    "###.#######....",
    "..#.....#......",
    "..#....###.....",
    "..#...#.#.#....",
    "..#..#..#..#...",
    "..#.....#......",
    "..#............",
    ".#.#...........",
    "#...###########",
    "...............",
    "...............",
}};

// 路: 足 on the left, 各 on the right.
const Glyph kRo{{
    "..........#....",
    ".#####...######",
    ".#...#..#....#.",
    ".#...#.#.#..#..",
    ".#####....##...",
    "...#.....#..#..",
    ".#.#....#....##",
    ".#.###.#######.",
    ".#.#.....#...#.",
    ".#.#.....#...#.",
    ".#.#.....#...#.",
    ".#.#...#.#####.",
    "########.#...#.",
    "...............",
    "...............",
}};

}  // namespace kanji

// Each '#' at (col, row) becomes a pen × pen square whose top-left corner is (x + col, y + row).
// With pen 2, ink pixels three apart keep a one-pixel gap: rows 0 and 3 fill rows 0–1 and 3–4.
// Rect drops whatever falls beyond the margin, and any character other than '#' is skipped.
Mask GlyphMask(const Glyph& glyph, int x, int y, int size, int margin, int pen) {
  Mask mask(size, margin);
  for (int row = 0; row < glyph.Height(); ++row) {
    for (int col = 0; col < glyph.Width(); ++col) {
      if (glyph.rows[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#') {
        mask.Rect(x + col, y + row, x + col + pen - 1, y + row + pen - 1);
      }
    }
  }
  return mask;
}

// Takes the furthest inked column over all letters and adds pen − 1 for the last square; an empty
// word is 0 wide.
int Lettering::Width() const {
  int width = 0;
  for (const Placed& letter : letters)
    width = std::max(width, letter.dx + letter.glyph->Width() + pen - 1);
  return width;
}

int Lettering::Height() const {
  int height = 0;
  for (const Placed& letter : letters)
    height = std::max(height, letter.dy + letter.glyph->Height() + pen - 1);
  return height;
}

void StampCentred(Tile& tile, const Lettering& word, const Room& room, uint8_t colour) {
  // Integer halving sends an odd leftover pixel after the word. The goal word is 7 high in a
  // 14-high room starting at 3, so it starts at y = 3 + 7 / 2 = 6, with three rows above it and
  // four below.
  const int x = room.x0 + (room.x1 - room.x0 + 1 - word.Width()) / 2;
  const int y = room.y0 + (room.y1 - room.y0 + 1 - word.Height()) / 2;
  for (const Placed& letter : word.letters) {
    // Margin 0 is enough here because Paint reads only the tile's own pixels.
    tile.Paint(GlyphMask(*letter.glyph, x + letter.dx, y + letter.dy, tile.Size(), 0, word.pen),
               colour);
  }
}
