// SPDX-License-Identifier: MIT
// GREENMAP, 40-pixel tiles: light green paths edged in black through a green hedge; the route
// is a row of dark grey stepping stones.
#include <utility>

#include "designs.h"
#include "glyphs.h"

namespace {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kOrange = 2;
constexpr uint8_t kRed = 3;
constexpr uint8_t kPath = 4;   // light green
constexpr uint8_t kStone = 5;  // dark grey
constexpr uint8_t kGlint = 6;  // pale green
constexpr int kN = 40;
constexpr int kMargin = 2;
constexpr int kLo = 8;  // path lines 8..31, edges on 6..7 and 32..33
constexpr int kHi = 31;

// A 6 × 6 stone at the centre (side 0) or in the arm toward a side, 14 pixels from it.
Mask Stone(int side) {
  int x = 17, y = 17;
  if (side == kLeft) x = 3;
  if (side == kRight) x = 31;
  if (side == kUp) y = 3;
  if (side == kDown) y = 31;
  Mask stone(kN, 0);
  return stone.Rect(x, y, x + 5, y + 5);
}

// A path open on `open`, stones on the centre and the arms in `route`.
void Path(Tile& tile, int open, int route) {
  Mask path(kN, kMargin);
  path.Rect(kLo, kLo, kHi, kHi);
  AddArms(path, open, kLo, kHi, kHi + 1);
  tile.Paint(path.Grown(2), kBlack);
  tile.Paint(path, kPath);
  // A few pale glints on the middle of the path, clear of where the stones go.
  for (const auto& [x, y] :
       {std::pair{11, 12}, std::pair{27, 10}, std::pair{12, 27}, std::pair{28, 26}})
    tile.Put(x, y, kGlint);
  if (route == 0) return;
  tile.Paint(Stone(0), kStone);
  for (int side : kAllSides) {
    if (route & side) tile.Paint(Stone(side), kStone);
  }
}

// The stone inside a box next to the routed side.
constexpr int kBoxStoneNear = 4;  // its left or top column on the left or upper side
constexpr int kBoxStoneFar = 30;  // on the right or lower side
constexpr int kBoxStoneSize = 6;

Mask BoxStone(int side) {
  int x = 17, y = 17;
  if (side == kLeft) x = kBoxStoneNear;
  if (side == kRight) x = kBoxStoneFar;
  if (side == kUp) y = kBoxStoneNear;
  if (side == kDown) y = kBoxStoneFar;
  Mask stone(kN, 0);
  return stone.Rect(x, y, x + kBoxStoneSize - 1, y + kBoxStoneSize - 1);
}

// The lettering keeps a pixel clear of the frame and of the stone; beside a stone it takes the
// rest of the box.
Room LetteringRoom(int route) {
  Room room{5, 5, kN - 6, kN - 6};
  if (route & kLeft) room.x0 = kBoxStoneNear + kBoxStoneSize + 1;
  if (route & kRight) room.x1 = kBoxStoneFar - 2;
  if (route & kUp) room.y0 = kBoxStoneNear + kBoxStoneSize + 1;
  if (route & kDown) room.y1 = kBoxStoneFar - 2;
  return room;
}

// A box framed in black 2 pixels inside the edge; the path runs through the frame on each open
// side, and one stone inside the box marks the route's side. The letters have two-pixel strokes,
// as thick as the path's edges.
void Box(Tile& tile, const TileLook& look) {
  Mask arms(kN, kMargin);
  AddArms(arms, look.open, kLo, kHi, 4);
  tile.Paint(arms.Grown(2), kBlack);
  Mask frame(kN, 0);
  frame.Rect(2, 2, kN - 3, kN - 3);
  tile.Paint(frame, kBlack);
  Mask inside(kN, 0);
  tile.Paint(inside.Rect(4, 4, kN - 5, kN - 5), kPath);
  tile.Paint(arms, kPath);
  for (int side : kAllSides) {
    if (look.route & side) tile.Paint(BoxStone(side), kStone);
  }
  using namespace kana;
  const Room room = LetteringRoom(look.route);
  if (look.kind == TileKind::Start) {
    StampCentred(tile,
                 {{{&kSuSkeleton, 0, 0},
                   {&kTaSkeleton, 13, 0},
                   {&kChoonSkeleton, 0, 13},
                   {&kToSkeleton, 13, 13}},
                  2},
                 room, kRed);
  } else {
    StampCentred(tile,
                 {{{&kGoSkeleton, 0, 0}, {&kChoonShortSkeleton, 8, 0}, {&kRuSkeleton, 14, 0}}, 2},
                 room, kOrange);
  }
}

}  // namespace

void DrawGreenTile(Tile& tile, const TileLook& look) {
  switch (look.kind) {
    case TileKind::Ground:
    case TileKind::Unvisited:
      return;
    case TileKind::Passage:
      return Path(tile, look.open, look.route);
    case TileKind::Crossing: {
      // The lower path shows only where it sticks out beyond the upper one.
      const int upper = look.upDownOnTop ? kAlong : kAcross;
      const int lower = kAcross + kAlong - upper;
      Path(tile, lower, look.route & lower);
      Path(tile, upper, look.route & upper);
      return;
    }
    case TileKind::Start:
    case TileKind::Goal:
      return Box(tile, look);
  }
}
