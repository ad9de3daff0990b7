// SPDX-License-Identifier: MIT
// The main window's walk: keys, drags and clicks become calls on the walk model, each move or
// restart redraws only the cells it changed, and the status bar shows what the model says. The
// walk is an overlay of the board on the screen (walk_painter); the board's picture and Copy
// never hold it.
#include <chrono>
#include <utility>
#include <vector>

#include "model/walk_pointer.h"
#include "model/walk_text.h"
#include "ui/korvane.h"
#include "ui/walk_keys.h"
#include "ui/walk_painter.h"

namespace {

// The clock refreshes the time in the status bar; four times a second keeps its seconds true.
constexpr int kClockInterval = 250;

int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void TKorvane::SetUpWalk() {
  walkTime = SteadyMilliseconds;
  // The status bar's clock, beside the slow build's Timer1 of the window description.
  walkClock = std::make_unique<TTimer>(this);
  walkClock->SetEnabled(false);
  walkClock->SetInterval(kClockInterval);
  walkClock->OnTimer = [this](TObject* sender) { WalkClockTick(sender); };
  OnKeyDown = [this](TObject* sender, uint16_t& key, TShiftState shift) {
    WalkKey(sender, key, shift);
  };
  OnDeactivate = [this](TObject* sender) { WalkPause(sender); };
  OnActivate = [this](TObject* sender) { WalkResume(sender); };
  Board->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                              int y) { WalkMouseDown(sender, button, shift, x, y); };
  Board->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
    WalkMouseMove(sender, shift, x, y);
  };
  Board->OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    WalkMouseUp(sender, button, shift, x, y);
  };
  Board->SetOverlay([this](TOverlayCanvas& canvas, const TRect& area) {
    if (maze) PaintWalk(canvas, area, walk, *maze, Cells(), Board->PixelScale());
  });
}

bool TKorvane::CanWalk() const {
  // A complete maze, even while a slow build's timer waits for the tick that finds it complete.
  return maze && maze->state == StateDone;
}

void TKorvane::WalkKey(TObject*, uint16_t& key, TShiftState shift) {
  if (IsRestartKey(key)) {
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
  const MazeWalk::Cell at = Cells().At(x, y);
  if (at == walk.Walker())
    dragging = true;
  else
    clicked = at;
}

void TKorvane::WalkMouseMove(TObject*, TShiftState shift, int x, int y) {
  const bool held = shift & ssLeft;
  if (clicked && (!held || !(Cells().At(x, y) == *clicked))) clicked.reset();
  if (!dragging) return;
  if (!held || !CanWalk()) {
    dragging = false;
    return;
  }
  FollowDrag(walk, *maze, Cells().At(x, y), walkTime());
  Walked();
}

void TKorvane::WalkMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y) {
  if (button != mbLeft) return;
  // The drag ends where the walker is, wherever the button comes up.
  dragging = false;
  const std::optional<MazeWalk::Cell> cell = std::exchange(clicked, std::nullopt);
  if (!cell || !CanWalk() || !(Cells().At(x, y) == *cell)) return;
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

void TKorvane::WalkResume(TObject*) {
  walk.Resume(walkTime());
  walkClock->SetEnabled(walk.ClockRunning());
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
      cells.push_back(Cells().Rect(cell.x, cell.y));
    Board->InvalidateRects(cells);
  }
  if (!walk.Started()) return;
  if (walk.Finished() && !walkBests) {
    walkBests = walkRecords.Finish({maze->width, maze->height, design}, walk.Elapsed(walkTime()),
                                   walk.GoalSteps(), RouteMarked(*maze));
  }
  walkClock->SetEnabled(walk.ClockRunning());
  ShowWalkStatus();
}

void TKorvane::ShowWalkStatus() {
  if (!walk.Started()) return;
  StatusBar1->SetSimpleText(WalkStatusText(walk, walkTime(), walkBests ? &*walkBests : nullptr));
}

BoardCells TKorvane::Cells() const {
  // Where the board's picture has the maze: centred as ShowMaze composed it.
  const TBitmap* board = Board->Picture();
  return {(board->Width() - maze->width * tileSize) / 2,
          (board->Height() - maze->height * tileSize) / 2, tileSize};
}
