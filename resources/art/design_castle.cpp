// CASLEMAP, 30-pixel tiles: raised wall walks on a lawn, seen from above and a little from the
// south-east, so each walk shows a side face below and to the right; the route is a yellow line
// along the top of the walks.
#include <algorithm>

#include "designs.h"

namespace {

constexpr uint8_t kLawn = 0;  // aqua green
constexpr uint8_t kGreen = 1;
constexpr uint8_t kGreyGreen = 2;
constexpr uint8_t kLightGreen = 3;
constexpr uint8_t kYellow = 4;
constexpr uint8_t kOrange = 5;
constexpr uint8_t kDarkRed = 6;
constexpr uint8_t kVeryDarkRed = 7;
constexpr uint8_t kPink = 8;
constexpr uint8_t kWhite = 9;
constexpr uint8_t kLightGrey = 10;
constexpr uint8_t kMidGrey = 12;
constexpr uint8_t kDarkGrey = 13;
constexpr int kN = 30;
constexpr int kMargin = 6;  // beyond the 5-pixel side faces
constexpr int kLo = 6;      // top face lines 6..18, outlined on 6 and 18
constexpr int kHi = 18;
constexpr int kFace = 5;

// The side faces a top face casts: below it 5 pixels deep, to its right 5 pixels wide.
Mask BottomFace(const Mask& top) {
  Mask face = top.Empty();
  return face.Where([&](int x, int y) {
    if (top(x, y)) return false;
    for (int k = 1; k <= kFace; ++k)
      if (top(x, y - k)) return true;
    return false;
  });
}

Mask RightFace(const Mask& top, const Mask& bottom) {
  Mask face = top.Empty();
  return face.Where([&](int x, int y) {
    if (top(x, y) || bottom(x, y)) return false;
    for (int k = 1; k <= kFace; ++k)
      if (top(x - k, y)) return true;
    return false;
  });
}

// A walk of the given top face: side faces, then the face itself outlined in dark red.
void Walk(Tile& tile, const Mask& top) {
  const Mask bottom = BottomFace(top);
  tile.PaintChecker(bottom, kMidGrey, kGreyGreen);
  tile.PaintChecker(RightFace(top, bottom), kWhite, kLightGreen);
  tile.PaintChecker(top, kPink, kLightGrey);
  tile.Paint(top.Outline(), kDarkRed);
}

Mask TopFace(int open) {
  Mask top(kN, kMargin);
  top.Rect(kLo, kLo, kHi, kHi);
  return AddArms(top, open, kLo, kHi, kHi + 1);
}

// The yellow line on lines 12 and 13 of the top face, from the centre into each routed side.
Mask RouteLine(int route) {
  Mask line(kN, kMargin);
  if (route == 0) return line;
  line.Rect(12, 12, 13, 13);
  if (route & kLeft) line.Rect(line.Lo(), 12, 13, 13);
  if (route & kRight) line.Rect(12, 12, line.Hi(), 13);
  if (route & kUp) line.Rect(12, line.Lo(), 13, 13);
  if (route & kDown) line.Rect(12, 12, 13, line.Hi());
  return line;
}

void Passage(Tile& tile, int open, int route) {
  Walk(tile, TopFace(open));
  tile.Paint(RouteLine(route), kYellow);
}

// The upper walk passes over; the lower one comes out from under the upper walk's side face
// through an arch outlined in very dark red.
void Crossing(Tile& tile, const TileLook& look) {
  const int upper = look.upDownOnTop ? kAlong : kAcross;
  const int lower = kAcross + kAlong - upper;
  const Mask lowerTop = TopFace(lower);
  Walk(tile, lowerTop);
  tile.Paint(RouteLine(look.route & lower), kYellow);
  Walk(tile, TopFace(upper));
  tile.Paint(RouteLine(look.route & upper), kYellow);
  // The arch opens the side face over the lower walk's top face.
  Mask arch(kN, 0);
  if (upper == kAlong) {
    arch.Rect(kHi + 1, kLo + 2, kHi + kFace, kHi);
  } else {
    arch.Rect(kLo + 2, kHi + 1, kHi - 2, kHi + kFace);
  }
  Mask opening = arch;
  opening.Keep(lowerTop);
  tile.PaintChecker(opening, kPink, kLightGrey);
  Mask lowerLine = RouteLine(look.route & lower);
  tile.Paint(lowerLine.Keep(opening), kYellow);
  Mask rim = arch.Grown(1);
  rim.Remove(arch);
  rim.Keep(TopFace(upper).Grown(kFace).Remove(TopFace(upper)));
  tile.Paint(rim, kVeryDarkRed);
}

void Flag(Tile& tile, int poleX, int top, int bottom, uint8_t pennant) {
  Mask pole(kN, 0);
  tile.Paint(pole.Rect(poleX, top, poleX, bottom), kDarkGrey);
  Mask cloth(kN, 0);
  cloth.Where([&](int x, int y) {
    const int dx = x - poleX - 1, dy = y - top;
    return dx >= 0 && dy >= 0 && dy <= 6 && dx <= 6 - std::abs(dy - 3) * 2;
  });
  tile.Paint(cloth, pennant);
}

// A square platform with a flag, joined by a walk to each open side; the route runs from the
// pole to the routed side.
void Start(Tile& tile, const TileLook& look) {
  Mask top(kN, kMargin);
  top.Rect(4, 4, 20, 20);
  AddArms(top, look.open, kLo, kHi, 10);
  Walk(tile, top);
  tile.Paint(RouteLine(look.route), kYellow);
  Flag(tile, 12, 3, 13, kYellow);
}

// A pennant on the lawn; the walks from the open sides slope down toward its pole.
void Goal(Tile& tile, const TileLook& look) {
  Mask top(kN, kMargin);
  top.Where([&](int x, int y) {
    const bool fromLeft =
        (look.open & kLeft) && x <= 14 && y <= kHi && y >= kLo + std::max(0, x - 6);
    const bool fromUp = (look.open & kUp) && y <= 14 && x <= kHi && x >= kLo + std::max(0, y - 6);
    return fromLeft || fromUp;
  });
  Walk(tile, top);
  Mask line(kN, 0);
  line.Where([&](int x, int y) {
    const bool left = (look.route & kLeft) && x <= 13 &&
                      y - (kLo + std::max(0, x - 6) + kHi) / 2 >= 0 &&
                      y - (kLo + std::max(0, x - 6) + kHi) / 2 <= 1;
    const bool up = (look.route & kUp) && y <= 13 &&
                    x - (kLo + std::max(0, y - 6) + kHi) / 2 >= 0 &&
                    x - (kLo + std::max(0, y - 6) + kHi) / 2 <= 1;
    return left || up;
  });
  tile.Paint(line, kYellow);
  Flag(tile, 20, 12, 26, kOrange);
}

void Tree(Tile& tile) {
  Mask trunk(kN, 0);
  tile.Paint(trunk.Rect(14, 16, 16, 25), kDarkRed);
  Mask crown(kN, 0);
  crown.Where([](int x, int y) { return InDisc(x, y, 15.5, 11.0, 7.5); });
  tile.Paint(crown, kGreen);
}

}  // namespace

void DrawCastleTile(Tile& tile, const TileLook& look) {
  switch (look.kind) {
    case TileKind::Ground:
      return;
    case TileKind::Unvisited:
      return Tree(tile);
    case TileKind::Passage:
      return Passage(tile, look.open, look.route);
    case TileKind::Crossing:
      return Crossing(tile, look);
    case TileKind::Start:
      return Start(tile, look);
    case TileKind::Goal:
      return Goal(tile, look);
  }
}
