// GREENMAP, 40-pixel tiles: light green paths edged in black through a green hedge; the route
// is a row of dark grey stepping stones.
#include "designs.h"
#include "glyphs.h"

namespace {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kOrange = 2;
constexpr uint8_t kRed = 3;
constexpr uint8_t kPath = 4;   // light green
constexpr uint8_t kStone = 5;  // dark grey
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
  if (route == 0) return;
  tile.Paint(Stone(0), kStone);
  for (int side : kAllSides) {
    if (route & side) tile.Paint(Stone(side), kStone);
  }
}

// A box framed in black 2 pixels inside the edge; the path runs through the frame on each open
// side, and one stone inside the box marks the route's side.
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
    if (!(look.route & side)) continue;
    Mask stone(kN, 0);
    if (side == kRight) stone.Rect(30, 17, 35, 22);
    if (side == kDown) stone.Rect(17, 30, 22, 35);
    if (side == kLeft) stone.Rect(4, 17, 9, 22);
    if (side == kUp) stone.Rect(17, 4, 22, 9);
    tile.Paint(stone, kStone);
  }
  using namespace kana;
  if (look.kind == TileKind::Start) {
    StampWord(tile, {{&kSu11, 0, 0}, {&kTa11, 12, 0}, {&kChoon11, 0, 12}, {&kTo11, 12, 12}}, 6, 6,
              kRed);
  } else {
    const int width = kGo11.Width() + 1 + kChoonNarrow11.Width() + 1 + kRu11.Width();
    const int x = 4 + (32 - width) / 2;
    StampWord(tile,
              {{&kGo11, 0, 0},
               {&kChoonNarrow11, kGo11.Width() + 1, 0},
               {&kRu11, kGo11.Width() + kChoonNarrow11.Width() + 2, 0}},
              x, 24, kOrange);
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
