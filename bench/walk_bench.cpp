// SPDX-License-Identifier: MIT
// Part of window_bench, whose main starts the application. Walking in the main window offscreen, on
// the largest board of the key-to-screen benchmark (7680 x 4280 pixels of BLACKMAP, 768 x 428
// cells): one arrow key, a Shift run along a hand-made staircase corridor of 500 cells, and Esc
// after such a run and after the whole route, each from the key event to the repaint done. The
// staircase is the worst shape for a run's repaint: no two of its cells join into one rectangle.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/walk.h"
#include "toolkit/application.h"
#include "ui/korvane.h"

namespace {

constexpr int kBoardWidth = 7680, kBoardHeight = 4280, kStatusBarHeight = 20;
constexpr int kStairs = 250;  // a step right and a step down each: 500 cells

std::unique_ptr<TKorvane> OpenWindow(benchmark::State& state) {
  auto window = std::make_unique<TKorvane>(Application);
  window->LoadBuiltInSheet("BLACKMAP");
  window->Show();
  Application->ProcessMessages();
  window->SetClientSize(kBoardWidth, kBoardHeight + kStatusBarHeight);
  Application->ProcessMessages();
  const quarn* maze = window->Maze();
  if (!maze || maze->width != kBoardWidth / 10 || maze->height != kBoardHeight / 10) {
    state.SkipWithError("the window did not take the board size");
    return nullptr;
  }
  return window;
}

void Send(TKorvane& window, Qt::Key key, bool shift) {
  QKeyEvent event(QEvent::KeyPress, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
  QApplication::sendEvent(window.Window(), &event);
}

void Press(TKorvane& window, Qt::Key key, bool shift) {
  Send(window, key, shift);
  Application->ProcessMessages();  // the repaint of the changed cells
}

// The arrow keys from the start to the goal: Answer marks the route, which stays under the walk.
std::vector<Qt::Key> RouteKeys(TKorvane& window) {
  static constexpr Qt::Key kArrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
  window.MakeAnswer(nullptr);
  Application->ProcessMessages();
  std::vector<Qt::Key> keys;
  for (const int32_t direction : MarkedRouteMoves(*window.Maze()))
    keys.push_back(kArrows[direction]);
  return keys;
}

// One step out of the start and back, alternately; each iteration is one step.
void BM_WalkStep(benchmark::State& state) {
  const std::unique_ptr<TKorvane> window = OpenWindow(state);
  if (!window) return;
  const bool right = window->Maze()->Get(0, 0) != 19;  // the start opens right, or only down
  const Qt::Key forth = right ? Qt::Key_Right : Qt::Key_Down,
                back = right ? Qt::Key_Left : Qt::Key_Up;
  bool out = true;
  for (auto _ : state) {
    Press(*window, out ? forth : back, false);
    out = !out;
  }
  if (window->Walk().Steps() != state.iterations()) state.SkipWithError("a step did not move");
}
BENCHMARK(BM_WalkStep)->Unit(benchmark::kMillisecond);

// Replaces the maze's codes by a corridor from the start: right, down, right, down, ...
void LayStaircase(TKorvane& window) {
  quarn& maze = *const_cast<quarn*>(window.Maze());
  maze.Set(0, 0, 18);  // start, open to the right
  for (int k = 1; k <= kStairs; ++k) {
    maze.Set(k, k - 1, 7);                // corner: in from the left, on down
    maze.Set(k, k, k < kStairs ? 8 : 4);  // corner: in from above, on right; the end
  }
  window.ShowMaze();
  Application->ProcessMessages();
}

// Shift runs down the staircase and back; each iteration is one run of 500 cells.
void BM_WalkRun500(benchmark::State& state) {
  const std::unique_ptr<TKorvane> window = OpenWindow(state);
  if (!window) return;
  LayStaircase(*window);
  bool down = true;
  for (auto _ : state) {
    Press(*window, down ? Qt::Key_Right : Qt::Key_Up, true);
    down = !down;
  }
  if (window->Walk().Steps() != state.iterations() * 2 * kStairs)
    state.SkipWithError("a run did not go the whole staircase");
}
BENCHMARK(BM_WalkRun500)->Unit(benchmark::kMillisecond);

// Esc after a Shift run down the staircase: the restart repaints the trail's 500 cells.
void BM_WalkRestart500(benchmark::State& state) {
  const std::unique_ptr<TKorvane> window = OpenWindow(state);
  if (!window) return;
  LayStaircase(*window);
  for (auto _ : state) {
    state.PauseTiming();
    Press(*window, Qt::Key_Right, true);
    const bool ran = window->Walk().Steps() == 2 * kStairs;
    state.ResumeTiming();
    Press(*window, Qt::Key_Escape, false);
    if (!ran || window->Walk().Started()) {
      state.SkipWithError("the run or the restart did not happen");
      break;
    }
  }
}
BENCHMARK(BM_WalkRestart500)->Unit(benchmark::kMillisecond);

// Esc at the goal, after the whole route of the maze: the restart repaints every cell of it.
void BM_WalkRestartRoute(benchmark::State& state) {
  const std::unique_ptr<TKorvane> window = OpenWindow(state);
  if (!window) return;
  const std::vector<Qt::Key> route = RouteKeys(*window);
  for (auto _ : state) {
    state.PauseTiming();
    for (const Qt::Key key : route) Send(*window, key, false);
    Application->ProcessMessages();
    const bool there = window->Walk().Finished();
    state.ResumeTiming();
    Press(*window, Qt::Key_Escape, false);
    if (!there || window->Walk().Started()) {
      state.SkipWithError("the walk to the goal or the restart did not happen");
      break;
    }
  }
  state.counters["cells"] = static_cast<double>(route.size());
}
BENCHMARK(BM_WalkRestartRoute)->Unit(benchmark::kMillisecond);

}  // namespace
