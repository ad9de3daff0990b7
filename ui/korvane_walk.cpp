// SPDX-License-Identifier: MIT
// The main window's walk: keys and drags become moves of the walk, each move redraws only the
// cells it changed, and the status bar shows the steps and the time. The trail is an overlay of
// the board on the screen; the board's picture and Copy never hold it.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "ui/korvane.h"

namespace {

// The trail: a magenta line in a white casing, and the walker a blue disc in a white ring;
// colours that no built-in design uses for its route, and two tones so that either shows on any
// sheet of one's own.
constexpr TColor kCasing = 0xFFFFFF;
constexpr TColor kTrail = 0xE0007C;
constexpr TColor kWalker = 0x1E64FF;

// The clock refreshes the time in the status bar; four times a second keeps its seconds true.
constexpr int kClockInterval = 250;

int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string Clock(int64_t milliseconds) {
  const int64_t seconds = milliseconds / 1000;
  const std::string ss = std::to_string(seconds % 60);
  return std::to_string(seconds / 60) + ":" + (ss.size() < 2 ? "0" : "") + ss;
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
  // Not while a slow build runs, nor before the tick that switches its timer off.
  return maze && maze->state == StateDone && !Timer1->Enabled();
}

void TKorvane::WalkKey(TObject*, uint16_t& key, TShiftState shift) {
  int32_t direction;
  switch (key) {
    case VK_LEFT:
      direction = SideLeft;
      break;
    case VK_RIGHT:
      direction = SideRight;
      break;
    case VK_UP:
      direction = SideUp;
      break;
    case VK_DOWN:
      direction = SideDown;
      break;
    default:
      return;
  }
  key = 0;
  if (!CanWalk()) return;
  if (shift & ssShift)
    walk.Run(*maze, direction, walkTime());
  else
    walk.Step(*maze, direction, walkTime());
  Walked();
}

void TKorvane::WalkMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  if (button != mbLeft || !CanWalk() || tileSize < 2) return;
  const TRect walker = CellRect(walk.Walker().x, walk.Walker().y);
  dragging = x >= walker.Left && x < walker.Right && y >= walker.Top && y < walker.Bottom;
}

void TKorvane::WalkMouseMove(TObject*, TShiftState shift, int x, int y) {
  if (!dragging || !(shift & ssLeft) || !CanWalk()) {
    dragging = false;
    return;
  }
  const TRect origin = CellRect(0, 0);
  // Floor division: the pointer may be left of or above the maze.
  const auto cellOf = [this](int pixel) {
    return pixel >= 0 ? pixel / tileSize : -((-pixel + tileSize - 1) / tileSize);
  };
  const MazeWalk::Cell target{cellOf(x - origin.Left), cellOf(y - origin.Top)};
  // Toward the pointer's cell, the longer way first, by moves that each bring the walker nearer;
  // a crossing under the pointer is passed only once the pointer is beyond it.
  const auto distance = [&target](MazeWalk::Cell c) {
    return std::abs(target.x - c.x) + std::abs(target.y - c.y);
  };
  for (bool moved = true; moved;) {
    moved = false;
    const MazeWalk::Cell at = walk.Walker();
    const int dx = target.x - at.x, dy = target.y - at.y;
    const int32_t across = dx < 0 ? SideLeft : SideRight, down = dy < 0 ? SideUp : SideDown;
    const int32_t ways[2] = {std::abs(dx) >= std::abs(dy) ? across : down,
                             std::abs(dx) >= std::abs(dy) ? down : across};
    for (const int32_t way : ways) {
      MazeWalk::Cell landing{};
      if (walk.Landing(*maze, way, landing) && distance(landing) < distance(at)) {
        moved = walk.Step(*maze, way, walkTime());
        break;
      }
    }
  }
  Walked();
}

void TKorvane::WalkMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
  if (button == mbLeft) dragging = false;
}

void TKorvane::WalkClockTick(TObject*) { ShowWalkStatus(); }

void TKorvane::ClearWalk() {
  const bool shown = walk.Started();
  walk.Clear();
  dragging = false;
  walkClock->SetEnabled(false);
  StatusBar1->SetSimpleText("");
  if (shown) Board->InvalidateRect(Rect(0, 0, Board->PictureWidth(), Board->PictureHeight()));
}

void TKorvane::Walked() {
  for (const MazeWalk::Cell& cell : walk.TakeChangedCells())
    Board->InvalidateRect(CellRect(cell.x, cell.y));
  if (!walk.Started()) return;
  walkClock->SetEnabled(!walk.Finished());
  ShowWalkStatus();
}

void TKorvane::ShowWalkStatus() {
  if (!walk.Started()) return;
  const std::string time = "時間 " + Clock(walk.Elapsed(walkTime()));
  if (walk.Finished()) {
    StatusBar1->SetSimpleText("ゴール！ 歩数 " + std::to_string(walk.GoalSteps()) + "（最短 " +
                              std::to_string(walk.RouteLength()) + "）　" + time);
  } else {
    StatusBar1->SetSimpleText("歩数 " + std::to_string(walk.Steps()) + "　" + time);
  }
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
  for (const MazeWalk::TrailCell& t : walk.Trail()) {
    const TRect cell = CellRect(t.x, t.y);
    if (!Meets(cell, area) || t.sides == 0) continue;
    for (const auto& [widen, colour] : {std::pair{casing, kCasing}, std::pair{0, kTrail}}) {
      for (int side = SideLeft; side <= SideDown; ++side)
        if (t.sides & OpeningBit(side)) canvas.FillRect(Arm(cell, side, line, widen), colour);
    }
  }
  const TRect at = CellRect(walk.Walker().x, walk.Walker().y);
  if (!Meets(at, area)) return;
  if (tileSize < 6) {
    canvas.FillRect(at, kWalker);  // too small for a ring
    return;
  }
  const int ring = std::max(1, tileSize / 10);
  canvas.FillEllipse(Rect(at.Left + ring, at.Top + ring, at.Right - ring, at.Bottom - ring),
                     kCasing);
  const int inner = ring + casing + std::max(0, tileSize / 20);
  canvas.FillEllipse(Rect(at.Left + inner, at.Top + inner, at.Right - inner, at.Bottom - inner),
                     kWalker);
}
