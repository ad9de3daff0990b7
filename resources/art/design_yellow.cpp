// SPDX-License-Identifier: MIT
// YELLOMAP, 20-pixel tiles: olive-yellow corridors between black walls on white, rounded where
// they end or bend; the route darkens the floor.
#include "designs.h"
#include "glyphs.h"

namespace {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kGreen = 1;
constexpr uint8_t kBlue = 2;
constexpr uint8_t kOlive = 3;
constexpr uint8_t kDarkOlive = 4;
constexpr int kN = 20;
constexpr int kMargin = 2;
constexpr double kCentre = kN / 2.0;
constexpr int kLo = 4;  // floor lines 4..15, walls on 3 and 16
constexpr int kHi = 15;

// At an inner corner the walls step round one pixel of floor instead of meeting square.
void AddInnerSteps(Mask& floor, int open) {
  for (int vertical : {kUp, kDown}) {
    for (int horizontal : {kLeft, kRight}) {
      if ((open & vertical) && (open & horizontal)) {
        floor.Set(horizontal == kLeft ? kLo - 1 : kHi + 1, vertical == kUp ? kLo - 1 : kHi + 1);
      }
    }
  }
}

Mask Floor(int open) {
  Mask floor(kN, kMargin);
  switch (CountSides(open)) {
    case 1:
      // Half-round end around the centre.
      AddArm(floor, open, kLo, kHi, kN / 2);
      return floor.Where([](int x, int y) { return InDisc(x, y, kCentre, kCentre, 6.0); });
    case 2:
      AddArms(floor, open, kLo, kHi, kHi + 1);
      if (!IsStraight(open)) {
        // The outer wall of a bend follows a quarter circle around the inner corner.
        const double cx = (open & kLeft) ? kLo : kHi + 1;
        const double cy = (open & kUp) ? kLo : kHi + 1;
        floor.Where(
            [&](int x, int y) {
              return x >= kLo && x <= kHi && y >= kLo && y <= kHi && !InDisc(x, y, cx, cy, 12.0);
            },
            false);
        AddInnerSteps(floor, open);
      }
      return floor;
    default:
      AddArms(floor, open, kLo, kHi, kHi + 1);
      AddInnerSteps(floor, open);
      return floor;
  }
}

void PaintFloor(Tile& tile, const Mask& floor, const Mask& marked) {
  Mask walls = floor.Grown(1);
  walls.Remove(floor);
  tile.Paint(walls, kBlack);
  tile.Paint(floor, kOlive);
  Mask dark = floor;
  tile.Paint(dark.Keep(marked), kDarkOlive);
}

// In a junction the marked floor ends on the diagonals that bound the unmarked arm.
void Passage(Tile& tile, int open, int route) {
  const Mask floor = Floor(open);
  Mask marked(kN, kMargin);
  if (route != 0) {
    marked.Rect(marked.Lo(), marked.Lo(), marked.Hi(), marked.Hi());
    for (int side : kAllSides) {
      if ((open & side) && !(route & side)) marked.Remove(Wedge(kN, kMargin, side));
    }
  }
  PaintFloor(tile, floor, marked);
}

void Crossing(Tile& tile, const TileLook& look) {
  const int upper = look.upDownOnTop ? kAlong : kAcross;
  const int lower = kAcross + kAlong - upper;
  for (int passage : {lower, upper}) {
    Mask all(kN, kMargin);
    all.Rect(all.Lo(), all.Lo(), all.Hi(), all.Hi());
    PaintFloor(tile, Floor(passage), (look.route & passage) ? all : all.Empty());
  }
}

// A frame one pixel inside the edge; the corridor runs through it on each open side.
void Box(Tile& tile, const TileLook& look) {
  Mask inside(kN, kMargin);
  inside.Rect(2, 2, kN - 3, kN - 3);
  Mask floor = inside;
  AddArms(floor, look.open, kLo, kHi, 3);
  Mask marked = inside;
  if (look.route == 0) marked = marked.Empty();
  AddArms(marked, look.route, kLo, kHi, 3);
  PaintFloor(tile, floor, marked);
  // The lettering keeps a pixel of floor between itself and the frame.
  const Room room{3, 3, kN - 4, kN - 4};
  using namespace kana;
  if (look.kind == TileKind::Start) {
    StampCentred(tile,
                 {{{&kSuBold6, 0, 0}, {&kTaBold6, 8, 0}, {&kChoonBold6, 0, 8}, {&kToBold6, 8, 8}}},
                 room, kGreen);
  } else {
    StampCentred(tile, {{{&kGo7, 0, 0}, {&kChoonShort7, 5, 0}, {&kRu7, 8, 0}}}, room, kBlue);
  }
}

}  // namespace

void DrawYellowTile(Tile& tile, const TileLook& look) {
  switch (look.kind) {
    case TileKind::Ground:
      return;
    case TileKind::Unvisited: {
      Mask disc(kN, 0);
      disc.Where([](int x, int y) { return InDisc(x, y, kCentre, kCentre, 5.0); });
      tile.Paint(disc, kOlive);
      return tile.Paint(disc.Outline(), kBlack);
    }
    case TileKind::Passage:
      return Passage(tile, look.open, look.route);
    case TileKind::Crossing:
      return Crossing(tile, look);
    case TileKind::Start:
    case TileKind::Goal:
      return Box(tile, look);
  }
}
