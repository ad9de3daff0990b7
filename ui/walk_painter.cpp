// SPDX-License-Identifier: MIT
// Painting the walk over the board: explored sides, the trail and the walker, cell by cell.
#include "ui/walk_painter.h"

#include <algorithm>
#include <utility>

#include "model/cell_codes.h"
#include "model/quarn.h"

namespace {

constexpr TColor kCasing = 0xFFFFFF;
constexpr TColor kExplored = 0xB85A9C;  // the trail's magenta, dulled
constexpr TColor kEdge = 0x000000;
// The walker is never less than this many device pixels across, unless the tile is smaller.
constexpr int kWalkerFloor = 10;

// The part of the line of a cell that runs from its centre out through `side`, `widen` pixels
// wider on each hand and at the centre end.
TRect Arm(const TRect& cell, int side, int line, int widen) {
  const int n = cell.Width();
  const int near = (n - line) / 2 - widen, far = near + line + 2 * widen;
  switch (side) {
    case SideLeft:
      return Rect(cell.Left, cell.Top + near, cell.Left + far, cell.Top + far);
    case SideRight:
      return Rect(cell.Left + near, cell.Top + near, cell.Right, cell.Top + far);
    case SideUp:
      return Rect(cell.Left + near, cell.Top, cell.Left + far, cell.Top + far);
    default:
      return Rect(cell.Left + near, cell.Top + near, cell.Left + far, cell.Bottom);
  }
}

// The part of an arm within `reach` pixels of its cell's edge.
TRect Stub(const TRect& arm, const TRect& cell, int side, int reach) {
  switch (side) {
    case SideLeft:
      return Rect(arm.Left, arm.Top, std::min(arm.Right, cell.Left + reach), arm.Bottom);
    case SideRight:
      return Rect(std::max(arm.Left, cell.Right - reach), arm.Top, arm.Right, arm.Bottom);
    case SideUp:
      return Rect(arm.Left, arm.Top, arm.Right, std::min(arm.Bottom, cell.Top + reach));
    default:
      return Rect(arm.Left, std::max(arm.Top, cell.Bottom - reach), arm.Right, arm.Bottom);
  }
}

TRect Inset(const TRect& r, int by) {
  return Rect(r.Left + by, r.Top + by, r.Right - by, r.Bottom - by);
}

// A frame `width` pixels wide just inside the rectangle.
void FillFrame(TOverlayCanvas& canvas, const TRect& r, int width, TColor colour) {
  canvas.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + width), colour);
  canvas.FillRect(Rect(r.Left, r.Bottom - width, r.Right, r.Bottom), colour);
  canvas.FillRect(Rect(r.Left, r.Top + width, r.Left + width, r.Bottom - width), colour);
  canvas.FillRect(Rect(r.Right - width, r.Top + width, r.Right, r.Bottom - width), colour);
}

bool Meets(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The sizes of the drawing for one tile edge.
struct Strokes {
  explicit Strokes(int tile)
      : line(std::max(2, tile / 5)),
        casing(line + 2 * std::max(1, tile / 20) > tile ? 0 : std::max(1, tile / 20)),
        explored(std::max(1, line / 3)),
        frame(std::max(1, tile / 16)) {}
  int line;      // the trail
  int casing;    // round the trail; none on tiles too small for it
  int explored;  // the sides walked and left
  int frame;     // the walker on a labelled cell
};

// The arms of `sides` in one cell; on a labelled cell only where they come in from the edge.
void FillArms(TOverlayCanvas& canvas, const TRect& cell, int sides, bool labelled, int line,
              int widen, int reach, TColor colour) {
  for (int side = SideLeft; side <= SideDown; ++side) {
    if (!(sides & OpeningBit(side))) continue;
    const TRect arm = Arm(cell, side, line, widen);
    canvas.FillRect(labelled ? Stub(arm, cell, side, reach) : arm, colour);
  }
}

void PaintWalker(TOverlayCanvas& canvas, const TRect& at, bool labelled, const Strokes& strokes,
                 int pixelScale) {
  const int tile = at.Width();
  if (tile < 6) {
    canvas.FillRect(at, kWalkerColour);  // too small for a ring
    return;
  }
  if (labelled) {
    FillFrame(canvas, at, 1, kEdge);
    FillFrame(canvas, Inset(at, 1), 1, kCasing);
    FillFrame(canvas, Inset(at, 2), strokes.frame, kWalkerColour);
    return;
  }
  // Most of the tile, but at least kWalkerFloor device pixels across where the tile allows.
  const int scale = std::max(1, pixelScale);
  const int across = std::min(tile, std::max(tile * 4 / 5, (kWalkerFloor + scale - 1) / scale));
  const int edge = std::max(1, across / 16), ring = std::max(1, across / 8);
  const int inset = (tile - across) / 2;
  const TRect disc =
      Rect(at.Left + inset, at.Top + inset, at.Left + inset + across, at.Top + inset + across);
  canvas.FillEllipse(disc, kEdge);
  canvas.FillEllipse(Inset(disc, edge), kCasing);
  canvas.FillEllipse(Inset(disc, edge + ring), kWalkerColour);
}

}  // namespace

void PaintWalk(TOverlayCanvas& canvas, const TRect& area, const MazeWalk& walk, const quarn& maze,
               const BoardCells& cells, int pixelScale) {
  if (!walk.Started() || cells.tile < 2) return;
  const Strokes strokes(cells.tile);
  const int reach = 2 + strokes.frame;  // the lines' part on a labelled cell
  const auto labelled = [&maze](int x, int y) {
    return (x == 0 && y == 0) || (x == maze.width - 1 && y == maze.height - 1);
  };

  // The sides explored, under the trail: only the cells of the area.
  const MazeWalk::Cell first = cells.At(area.Left, area.Top);
  const MazeWalk::Cell last = cells.At(area.Right - 1, area.Bottom - 1);
  for (int y = std::max(0, first.y); y <= std::min(maze.height - 1, last.y); ++y) {
    for (int x = std::max(0, first.x); x <= std::min(maze.width - 1, last.x); ++x) {
      const int sides = walk.WalkedSides({x, y});
      if (sides)
        FillArms(canvas, cells.Rect(x, y), sides, labelled(x, y), strokes.explored, 0, reach,
                 kExplored);
    }
  }

  for (const MazeWalk::TrailCell& t : walk.Trail()) {
    const TRect cell = cells.Rect(t.x, t.y);
    if (t.sides == 0 || !Meets(cell, area)) continue;
    for (const auto& [widen, colour] :
         {std::pair{strokes.casing, kCasing}, std::pair{0, kTrailColour}})
      FillArms(canvas, cell, t.sides, labelled(t.x, t.y), strokes.line, widen, reach, colour);
  }

  const MazeWalk::Cell walker = walk.Walker();
  const TRect at = cells.Rect(walker.x, walker.y);
  if (Meets(at, area)) PaintWalker(canvas, at, labelled(walker.x, walker.y), strokes, pixelScale);
}
