// SPDX-License-Identifier: MIT
// LINEMAP, 15-pixel tiles: a navy line three pixels thick along the middle of each passage, the
// route in orange.
#include "designs.h"
#include "glyphs.h"

namespace {

constexpr uint8_t kNavy = 0;
constexpr uint8_t kGreen = 1;
constexpr uint8_t kDarkRed = 2;
constexpr uint8_t kOlive = 3;
constexpr uint8_t kOrange = 4;
constexpr uint8_t kRed = 5;
constexpr uint8_t kWhite = 6;
constexpr int kN = 15;
constexpr int kMargin = 2;
constexpr double kCentre = kN / 2.0;

uint8_t LineColour(bool marked) { return marked ? kOrange : kNavy; }

// The line from the centre to each side in `sides` (lines 6..8).
Mask Arms(int sides) {
  Mask arms(kN, kMargin);
  return AddArms(arms, sides, 6, 8, 9);
}

Mask Knob() {
  Mask knob(kN, kMargin);
  return knob.Where([](int x, int y) { return InDisc(x, y, kCentre, kCentre, 3.5); });
}

// The whole line of a passage with its ends and bends shaped.
Mask PassageLine(int open) {
  Mask line(kN, kMargin);
  switch (CountSides(open)) {
    case 1: {
      // Just past the centre, with a rounded tip one pixel further on.
      AddArm(line, open, 6, 8, 9);
      const int tipX = open == kLeft ? 9 : open == kRight ? 5 : 7;
      const int tipY = open == kUp ? 9 : open == kDown ? 5 : 7;
      line.Set(tipX, tipY);
      return line;
    }
    case 2:
      line.Add(Arms(open));
      if (!IsStraight(open)) {
        // Bevel: the outer corner cut, the inner one filled.
        const bool left = open & kLeft;
        const bool up = open & kUp;
        line.Set(left ? 8 : 6, up ? 8 : 6, false);
        line.Set(left ? 5 : 9, up ? 5 : 9);
      }
      return line;
    default:
      return line.Add(Arms(open)).Add(Knob());
  }
}

void Passage(Tile& tile, int open, int route) {
  const Mask line = PassageLine(open);
  if (route == open) return tile.Paint(line, kOrange);
  tile.Paint(line, kNavy);
  if (route != 0) {
    tile.Paint(Arms(route), kOrange);
    tile.Paint(Knob(), kOrange);
  }
}

// The passage that hops over the other one: from both edges along lines 6..8 to a half ring
// around the centre, bulging right for an up–down passage and up for a left–right one.
Mask Hop(int passage) {
  constexpr double kRadius = 4.0;
  Mask hop(kN, kMargin);
  if (passage == kAlong) {
    hop.Rect(6, hop.Lo(), 8, 3).Rect(6, 11, 8, hop.Hi());
    hop.Where([](int x, int y) {
      return x >= 6 && InDisc(x, y, kCentre, kCentre, kRadius + 1.5) &&
             !InDisc(x, y, kCentre, kCentre, kRadius - 1.5);
    });
  } else {
    hop.Rect(hop.Lo(), 6, 3, 8).Rect(11, 6, hop.Hi(), 8);
    hop.Where([](int x, int y) {
      return y <= 8 && InDisc(x, y, kCentre, kCentre, kRadius + 1.5) &&
             !InDisc(x, y, kCentre, kCentre, kRadius - 1.5);
    });
  }
  return hop;
}

// `over` is drawn across `under` with a pixel of white on each side where they cross.
void DrawOver(Tile& tile, const Mask& under, uint8_t underColour, const Mask& over,
              uint8_t overColour) {
  tile.Paint(under, underColour);
  Mask gap = over.Grown(1);
  gap.Keep(under);
  tile.Paint(gap, kWhite);
  tile.Paint(over, overColour);
}

void Crossing(Tile& tile, const TileLook& look) {
  const int hopping = look.upDownOnTop ? kAlong : kAcross;
  const int straight = kAcross + kAlong - hopping;
  const Mask hop = Hop(hopping);
  const Mask line = Arms(straight);
  const uint8_t hopColour = LineColour(look.route & hopping);
  const uint8_t lineColour = LineColour(look.route & straight);
  // The hop lies over the straight line, except that a marked straight line under an unmarked
  // hop of the second look is drawn across it.
  if (!look.upDownOnTop && look.route == kAlong)
    return DrawOver(tile, hop, hopColour, line, lineColour);
  DrawOver(tile, line, lineColour, hop, hopColour);
}

// An olive square with a white margin; a stub of line from it to each open side. The letter,
// in two-pixel strokes, keeps a pixel of olive around it.
void Box(Tile& tile, const TileLook& look, const Glyph& letter, uint8_t letterColour) {
  Mask square(kN, 0);
  tile.Paint(square.Rect(1, 1, kN - 2, kN - 2), kOlive);
  for (int side : kAllSides) {
    if (!(look.open & side)) continue;
    Mask stub(kN, 0);
    tile.Paint(AddArm(stub, side, 6, 8, 1), LineColour(look.route & side));
  }
  StampCentred(tile, {{{&letter, 0, 0}}, 2}, {2, 2, kN - 3, kN - 3}, letterColour);
}

}  // namespace

void DrawLineTile(Tile& tile, const TileLook& look) {
  switch (look.kind) {
    case TileKind::Ground:
      return;
    case TileKind::Unvisited: {
      Mask square(kN, 0);
      return tile.Paint(square.Rect(4, 4, 10, 10), kOlive);
    }
    case TileKind::Passage:
      return Passage(tile, look.open, look.route);
    case TileKind::Crossing:
      return Crossing(tile, look);
    case TileKind::Start:
      return Box(tile, look, kana::kSuSkeleton, kRed);
    case TileKind::Goal:
      return Box(tile, look, kana::kGoSkeleton, look.route != 0 ? kDarkRed : kGreen);
  }
}
