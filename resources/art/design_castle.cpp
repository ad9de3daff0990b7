// SPDX-License-Identifier: MIT
// CASLEMAP, 30-pixel tiles: raised wall walks on a lawn, seen from above and a little from the
// south-east, so each walk shows a side face below and to the right; the route is a yellow line
// along the top of the walks.
#include <algorithm>
#include <cmath>
#include <functional>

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
constexpr uint8_t kGrey = 11;
constexpr uint8_t kMidGrey = 12;
constexpr uint8_t kDarkGrey = 13;
constexpr int kN = 30;
constexpr int kMargin = 6;  // beyond the 5-pixel side faces
constexpr int kLo = 6;      // top face lines 6..18, outlined on 6 and 18
constexpr int kHi = 18;
constexpr int kFace = 5;

// How high a walk stands at each pixel of its top face: kFace on level walks, less down a ramp.
using Heights = std::function<int(int, int)>;
int Level(int, int) { return kFace; }

// The side faces a top face casts, as deep below it and as wide to its right as it stands high.
Mask BottomFace(const Mask& top, const Heights& height) {
  Mask face = top.Empty();
  return face.Where([&](int x, int y) {
    if (top(x, y)) return false;
    for (int k = 1; k <= kFace; ++k)
      if (top(x, y - k) && k <= height(x, y - k)) return true;
    return false;
  });
}

Mask RightFace(const Mask& top, const Mask& bottom, const Heights& height) {
  Mask face = top.Empty();
  return face.Where([&](int x, int y) {
    if (top(x, y) || bottom(x, y)) return false;
    for (int k = 1; k <= kFace; ++k)
      if (top(x - k, y) && k <= height(x - k, y)) return true;
    return false;
  });
}

// A walk of the given top face: side faces, then the face itself outlined in dark red.
void Walk(Tile& tile, const Mask& top, const Heights& below = Level, const Heights& right = Level) {
  const Mask bottom = BottomFace(top, below);
  tile.PaintChecker(bottom, kMidGrey, kGreyGreen);
  tile.PaintChecker(RightFace(top, bottom, right), kWhite, kLightGreen);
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

// A dark grey pole from `top` down to its foot, flying a pennant `length` pixels long and
// `height` high from its top.
void Flag(Tile& tile, int poleX, int top, int foot, int length, int height, uint8_t pennant) {
  Mask pole(kN, 0);
  tile.Paint(pole.Rect(poleX, top, poleX, foot), kDarkGrey);
  const double middle = (height - 1) / 2.0;
  Mask cloth(kN, 0);
  cloth.Where([&](int x, int y) {
    const int dx = x - poleX - 1, dy = y - top;
    return dx >= 0 && dy >= 0 && dy < height &&
           dx <= (length - 1) * (1.0 - std::abs(dy - middle) / (middle + 1.0));
  });
  tile.Paint(cloth, pennant);
}

// A square platform with a flag on it, joined by a walk to each open side; the route runs from
// the foot of the pole to the routed side.
void Start(Tile& tile, const TileLook& look) {
  Mask top(kN, kMargin);
  top.Rect(4, 4, 20, 20);
  AddArms(top, look.open, kLo, kHi, 10);
  Walk(tile, top);
  tile.Paint(RouteLine(look.route), kYellow);
  Flag(tile, 12, 1, 12, 10, 11, kYellow);
}

// The goal's pole stands on the lawn where the ramps from its open sides come down. The walk from
// the left runs level to kLevelEnd, then slopes down toward the foot of the pole, narrowing and
// sinking to the ground; the walk from above is its mirror image across the diagonal.
constexpr double kFoot = 21.5;      // the centre of the foot's pixel, on the tile's diagonal
constexpr double kLevelEnd = 3.0;   // the level part of a walk, from the edge
constexpr double kMiddle = 12.5;    // the centre of line 12: the route's first line
constexpr double kHalfWidth = 6.0;  // centre of the middle line to centre of an outline
constexpr double kRampHalfWidth = 2.5;
constexpr double kNarrowing = 0.35;  // how far down the slope the walk has narrowed

struct RampPlace {
  bool on;        // on the walk's top face
  double along;   // 0 up to the top of the slope, 1 at the foot of the pole
  double across;  // from the middle of line 12 toward line 13
};

RampPlace OnLeftRamp(int x, int y) {
  const double px = x + 0.5 - kLevelEnd, py = y + 0.5 - kMiddle;
  if (px <= 0) return {std::abs(py) <= kHalfWidth, 0.0, py};
  const double dx = kFoot - kLevelEnd, dy = kFoot - kMiddle;
  const double length = std::hypot(dx, dy);
  const double along = std::max(0.0, (px * dx + py * dy) / (length * length));
  const double across = (py * dx - px * dy) / length;
  const double halfWidth =
      kHalfWidth - (kHalfWidth - kRampHalfWidth) * std::min(1.0, along / kNarrowing);
  return {along <= 1.0 && std::abs(across) <= halfWidth, along, across};
}

RampPlace OnRamp(int side, int x, int y) {
  return side == kLeft ? OnLeftRamp(x, y) : OnLeftRamp(y, x);
}

// How high a ramp stands at (x, y): 0 off it or where the goal is closed on its side.
int RampHeight(const TileLook& look, int side, int x, int y) {
  if (!(look.open & side)) return 0;
  const RampPlace place = OnRamp(side, x, y);
  return place.on ? static_cast<int>(std::lround(kFace * (1.0 - place.along))) : 0;
}

void Goal(Tile& tile, const TileLook& look) {
  Mask top(kN, kMargin), slope(kN, kMargin), line(kN, kMargin);
  for (int side : {kLeft, kUp}) {
    if (!(look.open & side)) continue;
    top.Where([&](int x, int y) {
      const RampPlace place = OnRamp(side, x, y);
      if (place.on && place.along > 0) slope.Set(x, y);
      if (place.on && (look.route & side) && place.across > -0.5 && place.across < 1.5)
        line.Set(x, y);
      return place.on;
    });
  }
  // Each ramp shows only the side that faces the viewer: the left one its face below, the upper
  // one its face to the right.
  Walk(
      tile, top, [&](int x, int y) { return RampHeight(look, kLeft, x, y); },
      [&](int x, int y) { return RampHeight(look, kUp, x, y); });
  // The sloping part in the shade of grey, so it reads apart from the level walk.
  tile.PaintChecker(slope.Remove(top.Outline()), kGrey, kLightGrey);
  tile.Paint(line, kYellow);
  Flag(tile, 21, 1, 21, 7, 13, kOrange);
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
