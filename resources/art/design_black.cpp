// SPDX-License-Identifier: MIT
// BLACKMAP, 10-pixel tiles in black and white: corridors between one-pixel walls.
#include "designs.h"
#include "glyphs.h"

namespace {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 1;
constexpr int kN = 10;
constexpr int kMargin = 2;

// Walls on lines 1 and 8 around a white floor on lines 2..7; the route is a checkered band on
// lines 4 and 5.
void Corridor(Tile& tile, int open, int route) {
  Mask floor(kN, kMargin);
  floor.Rect(2, 2, 7, 7);
  AddArms(floor, open, 2, 7, 8);
  Mask walls = floor.Grown(1);
  walls.Remove(floor);
  tile.Paint(floor, kWhite);
  tile.Paint(walls, kBlack);
  if (route != 0) {
    Mask band(kN, kMargin);
    band.Rect(4, 4, 5, 5);
    AddArms(band, route, 4, 5, 6);
    tile.PaintChecker(band, kBlack, kWhite);
  }
}

// A frame on the outermost pixels, open over the floor on each open side, around a letter
// that keeps a pixel clear of it. The route leaves no trace on these tiles.
void Box(Tile& tile, int open, const Glyph& letter) {
  Mask frame(kN, 0);
  frame.Rect(0, 0, kN - 1, kN - 1).Rect(1, 1, kN - 2, kN - 2, false);
  Mask gaps(kN, 0);
  AddArms(gaps, open, 2, 7, 1);
  frame.Remove(gaps);
  tile.Paint(frame, kBlack);
  StampCentred(tile, {{{&letter, 0, 0}}}, {2, 2, kN - 3, kN - 3}, kBlack);
}

}  // namespace

void DrawBlackTile(Tile& tile, const TileLook& look) {
  switch (look.kind) {
    case TileKind::Ground:
    case TileKind::Unvisited:
      return;
    case TileKind::Passage:
      return Corridor(tile, look.open, look.route);
    case TileKind::Crossing: {
      const int upper = look.upDownOnTop ? kAlong : kAcross;
      const int lower = kAcross + kAlong - upper;
      Corridor(tile, lower, look.route & lower);
      return Corridor(tile, upper, look.route & upper);
    }
    case TileKind::Start:
      return Box(tile, look.open, kana::kSu6);
    case TileKind::Goal:
      return Box(tile, look.open, kana::kGo6);
  }
}
