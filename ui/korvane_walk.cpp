// SPDX-License-Identifier: MIT
// The main window's walk: keys, drags and clicks become calls on the walk model, each move or
// restart redraws only the cells it changed, and the status bar shows what the model says. The
// trail is an overlay of the board on the screen; the board's picture and Copy never hold it.
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "model/cell_codes.h"
#include "model/walk_pointer.h"
#include "model/walk_text.h"
#include "ui/korvane.h"

namespace {

// The trail: a magenta line in a white casing, and the walker a blue disc in a white ring with a
// black edge; colours that no built-in design uses for its route, and light and dark tones so
// that the walker shows on any sheet of one's own.
constexpr TColor kCasing = 0xFFFFFF;
constexpr TColor kTrail = 0xE0007C;
constexpr TColor kWalker = 0x1E64FF;
constexpr TColor kEdge = 0x000000;
// The walker is never less than this many device pixels across, unless the tile is smaller.
constexpr int kWalkerFloor = 10;

// The clock refreshes the time in the status bar; four times a second keeps its seconds true.
constexpr int kClockInterval = 250;

int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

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

// The direction a walking key goes: the arrows, W A S D, and vi's h j k l; -1 for any other key
// and for a letter with Ctrl or Alt, which belongs to the menu.
int32_t DirectionOfKey(uint16_t key, TShiftState shift) {
  static constexpr std::pair<uint16_t, int32_t> kKeys[] = {
      {VK_LEFT, SideLeft}, {VK_RIGHT, SideRight}, {VK_UP, SideUp}, {VK_DOWN, SideDown},
      {'A', SideLeft},     {'D', SideRight},      {'W', SideUp},   {'S', SideDown},
      {'H', SideLeft},     {'L', SideRight},      {'K', SideUp},   {'J', SideDown},
  };
  const bool letter = key >= 'A' && key <= 'Z';
  if (letter && (shift & (ssCtrl | ssAlt))) return -1;
  for (const auto& [k, direction] : kKeys)
    if (k == key) return direction;
  return -1;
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

}  // namespace

void TKorvane::SetUpWalk() {
  walkTime = SteadyMilliseconds;
  walkClock = std::make_unique<TTimer>(this);
  walkClock->SetEnabled(false);
  walkClock->SetInterval(kClockInterval);
  walkClock->OnTimer = [this](TObject* sender) { WalkClockTick(sender); };
  OnKeyDown = [this](TObject* sender, uint16_t& key, TShiftState shift) {
    WalkKey(sender, key, shift);
  };
  OnDeactivate = [this](TObject* sender) { WalkPause(sender); };
  Board->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                              int y) { WalkMouseDown(sender, button, shift, x, y); };
  Board->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
    WalkMouseMove(sender, shift, x, y);
  };
  Board->OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    WalkMouseUp(sender, button, shift, x, y);
  };
  Board->SetOverlay([this](TOverlayCanvas& canvas, const TRect& area) { PaintWalk(canvas, area); });
}

bool TKorvane::CanWalk() const {
  // A complete maze, even while a slow build's timer waits for the tick that finds it complete.
  return maze && maze->state == StateDone;
}

void TKorvane::WalkKey(TObject*, uint16_t& key, TShiftState shift) {
  if (key == VK_ESCAPE || key == VK_HOME) {
    key = 0;
    RestartWalk();
    return;
  }
  const int32_t direction = DirectionOfKey(key, shift);
  if (direction < 0) return;
  key = 0;
  if (!CanWalk()) return;
  if (shift & ssShift)
    walk.Run(*maze, direction, walkTime());
  else
    walk.Step(*maze, direction, walkTime());
  Walked();
}

void TKorvane::WalkMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  dragging = false;
  clicked.reset();
  if (button != mbLeft || !CanWalk() || tileSize < 2) return;
  const MazeWalk::Cell at = CellAt(x, y);
  if (at == walk.Walker())
    dragging = true;
  else
    clicked = at;
}

void TKorvane::WalkMouseMove(TObject*, TShiftState shift, int x, int y) {
  const bool held = shift & ssLeft;
  if (clicked && (!held || !(CellAt(x, y) == *clicked))) clicked.reset();
  if (!dragging) return;
  if (!held || !CanWalk()) {
    dragging = false;
    return;
  }
  FollowDrag(walk, *maze, CellAt(x, y), walkTime());
  Walked();
}

void TKorvane::WalkMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y) {
  if (button != mbLeft) return;
  // The drag ends where the walker is, wherever the button comes up.
  dragging = false;
  const std::optional<MazeWalk::Cell> cell = std::exchange(clicked, std::nullopt);
  if (!cell || !CanWalk() || !(CellAt(x, y) == *cell)) return;
  FollowClick(walk, *maze, *cell, walkTime());
  Walked();
}

void TKorvane::WalkClockTick(TObject*) { ShowWalkStatus(); }

void TKorvane::WalkPause(TObject*) {
  if (!walk.ClockRunning()) return;
  walk.Pause(walkTime());
  walkClock->SetEnabled(false);
  ShowWalkStatus();
}

void TKorvane::RestartWalk() {
  walk.Clear();
  walkBests.reset();
  dragging = false;
  clicked.reset();
  walkClock->SetEnabled(false);
  StatusBar1->SetSimpleText("");
  Walked();
}

void TKorvane::ClearWalk() {
  walkRecords.NewMaze();
  RestartWalk();
}

void TKorvane::Walked() {
  if (maze) {
    std::vector<TRect> cells;
    for (const MazeWalk::Cell& cell : walk.TakeChangedCells())
      cells.push_back(CellRect(cell.x, cell.y));
    Board->InvalidateRects(cells);
  }
  if (!walk.Started()) return;
  if (walk.Finished() && !walkBests) {
    walkBests = walkRecords.Finish({maze->width, maze->height, design}, walk.Elapsed(walkTime()),
                                   walk.GoalSteps());
  }
  walkClock->SetEnabled(walk.ClockRunning());
  ShowWalkStatus();
}

void TKorvane::ShowWalkStatus() {
  if (!walk.Started()) return;
  StatusBar1->SetSimpleText(WalkStatusText(walk, walkTime(), walkBests ? &*walkBests : nullptr));
}

MazeWalk::Cell TKorvane::CellAt(int x, int y) const {
  const TRect origin = CellRect(0, 0);
  // Floor division: the pointer may be left of or above the maze.
  const auto cellOf = [this](int pixel) {
    return pixel >= 0 ? pixel / tileSize : -((-pixel + tileSize - 1) / tileSize);
  };
  return {cellOf(x - origin.Left), cellOf(y - origin.Top)};
}

TRect TKorvane::CellRect(int x, int y) const {
  // Where the board's picture has the maze: centred as ShowMaze composed it.
  const TBitmap* board = Board->Picture();
  const int left = (board->Width() - maze->width * tileSize) / 2;
  const int top = (board->Height() - maze->height * tileSize) / 2;
  return Rect(left + x * tileSize, top + y * tileSize, left + (x + 1) * tileSize,
              top + (y + 1) * tileSize);
}

void TKorvane::PaintWalk(TOverlayCanvas& canvas, const TRect& area) const {
  if (!walk.Started() || !maze || tileSize < 2) return;
  // Each cell's drawing stays inside the cell, so that repainting the cells a move changed
  // repaints all of it. Tiles too small for a casing get the line alone.
  const int line = std::max(2, tileSize / 5);
  int casing = std::max(1, tileSize / 20);
  if (line + 2 * casing > tileSize) casing = 0;
  // On the goal the walker is a frame round the cell and the trail stops under it, so that the
  // goal's label stays in sight.
  const int frame = std::max(1, tileSize / 16);
  const MazeWalk::Cell goal{maze->width - 1, maze->height - 1};
  for (const MazeWalk::TrailCell& t : walk.Trail()) {
    const TRect cell = CellRect(t.x, t.y);
    if (!Meets(cell, area) || t.sides == 0) continue;
    const bool onGoal = MazeWalk::Cell{t.x, t.y} == goal;
    for (const auto& [widen, colour] : {std::pair{casing, kCasing}, std::pair{0, kTrail}}) {
      for (int side = SideLeft; side <= SideDown; ++side) {
        if (!(t.sides & OpeningBit(side))) continue;
        const TRect arm = Arm(cell, side, line, widen);
        canvas.FillRect(onGoal ? Stub(arm, cell, side, 2 + frame) : arm, colour);
      }
    }
  }
  const TRect at = CellRect(walk.Walker().x, walk.Walker().y);
  if (!Meets(at, area)) return;
  if (tileSize < 6) {
    canvas.FillRect(at, kWalker);  // too small for a ring
    return;
  }
  if (walk.Walker() == goal) {
    FillFrame(canvas, at, 1, kEdge);
    FillFrame(canvas, Inset(at, 1), 1, kCasing);
    FillFrame(canvas, Inset(at, 2), frame, kWalker);
    return;
  }
  // Most of the tile, but at least kWalkerFloor device pixels across where the tile allows.
  const int scale = std::max(1, Board->PixelScale());
  const int across =
      std::min(tileSize, std::max(tileSize * 4 / 5, (kWalkerFloor + scale - 1) / scale));
  const int edge = std::max(1, across / 16), ring = std::max(1, across / 8);
  const int inset = (tileSize - across) / 2;
  const TRect disc =
      Rect(at.Left + inset, at.Top + inset, at.Left + inset + across, at.Top + inset + across);
  canvas.FillEllipse(disc, kEdge);
  canvas.FillEllipse(Inset(disc, edge), kCasing);
  canvas.FillEllipse(Inset(disc, edge + ring), kWalker);
}
