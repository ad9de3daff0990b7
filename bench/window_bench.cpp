// SPDX-License-Identifier: MIT
// The main window offscreen: drawing the maze on the board (ShowMaze), the New command, a redraw
// after a resize that keeps the counts, and a start up to the first maze shown. Boards of
// 3840 x 2160 are read against BM_MemcpyFrame, one copy of such a frame.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "base/exception.h"
#include "bench/frame_memcpy.h"
#include "model/new_maze.h"
#include "model/random_source.h"
#include "picture/maze_picture.h"
#include "toolkit/application.h"
#include "toolkit/dialogs.h"
#include "toolkit/frame_memory.h"
#include "toolkit/menus.h"
#include "ui/korvane.h"

namespace {

constexpr int kStatusBarHeight = 20;  // the client area is the board and the status bar below

// A modal box during a benchmark means the setup went wrong (a size warning, a failed command):
// it is recorded instead of shown, and the benchmark reports it as an error.
std::string lastBox;

bool NoBoxShown(benchmark::State& state) {
  if (lastBox.empty()) return true;
  state.SkipWithError(("a modal box was shown: " + lastBox).c_str());
  lastBox.clear();
  return false;
}

const char* SheetOfEdge(int n) {
  switch (n) {
    case 10:
      return "BLACKMAP";
    case 20:
      return "YELLOMAP";
    case 40:
      return "GREENMAP";
    default:
      return nullptr;
  }
}

bool MazeFits(const TKorvane& window, int n) {
  const quarn* maze = window.Maze();
  return maze != nullptr && maze->state == StateDone && window.TileSize() == n &&
         maze->width == window.Board->Width() / n && maze->height == window.Board->Height() / n;
}

// The window with the built-in sheet of tile edge n, shown and resized to a board of
// boardWidth x boardHeight, its maze built and drawn; null, the benchmark skipped, when the
// window does not come out so.
std::unique_ptr<TKorvane> OpenWindow(benchmark::State& state, int n, int boardWidth,
                                     int boardHeight) {
  auto window = std::make_unique<TKorvane>(Application);
  window->LoadBuiltInSheet(SheetOfEdge(n));
  window->Show();
  Application->ProcessMessages();
  window->SetClientSize(boardWidth, boardHeight + kStatusBarHeight);
  Application->ProcessMessages();
  if (window->Board->Width() != boardWidth || window->Board->Height() != boardHeight ||
      !MazeFits(*window, n)) {
    state.SkipWithError("the window did not take the board size or made no maze for it");
    return nullptr;
  }
  if (!NoBoxShown(state)) return nullptr;
  return window;
}

void SetBoardCounters(benchmark::State& state, const TKorvane& window) {
  const int64_t pixels = int64_t{window.Board->Width()} * window.Board->Height();
  state.SetBytesProcessed(state.iterations() * pixels * 4);
  state.counters["cells"] = static_cast<double>(window.Maze()->width) * window.Maze()->height;
}

// Args: tile edge, board width, board height. Only the drawing is timed: the maze is built.
void BM_ShowMaze(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto window =
      OpenWindow(state, n, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  if (!window) return;
  for (auto _ : state) window->ShowMaze();
  if (NoBoxShown(state)) SetBoardCounters(state, *window);
}
BENCHMARK(BM_ShowMaze)
    ->ArgNames({"n", "w", "h"})
    ->Args({10, kFrameWidth, kFrameHeight})
    ->Args({40, kFrameWidth, kFrameHeight})
    ->Args({20, 688, 406})
    ->Unit(benchmark::kMillisecond);

// The New command (F2) as the menu gives it: a new maze on the same grid, built and drawn.
void BM_New(benchmark::State& state) {
  auto window = OpenWindow(state, 10, kFrameWidth, kFrameHeight);
  if (!window) return;
  TMenuItem* item = window->MainMenu1->Find("N1");
  for (auto _ : state) item->Click();
  if (!MazeFits(*window, 10)) state.SkipWithError("New left no finished maze");
  if (NoBoxShown(state)) SetBoardCounters(state, *window);
}
BENCHMARK(BM_New)->Unit(benchmark::kMillisecond);

// MakeMaze after the board grows or shrinks by 3 pixels each way, keeping 384 x 216 cells:
// the maze is kept and only drawn again, on a board of the new size.
void BM_RedrawOnResize(benchmark::State& state) {
  auto window = OpenWindow(state, 10, kFrameWidth, kFrameHeight);
  if (!window) return;
  const uint64_t draws = RandomDrawCount();
  bool grown = false;
  for (auto _ : state) {
    state.PauseTiming();
    grown = !grown;
    window->Board->SetBounds(0, 0, kFrameWidth + (grown ? 3 : 0), kFrameHeight + (grown ? 3 : 0));
    Application->ProcessMessages();
    state.ResumeTiming();
    window->MakeMaze(nullptr);
  }
  if (RandomDrawCount() != draws) state.SkipWithError("the resize built a new maze");
  if (NoBoxShown(state)) SetBoardCounters(state, *window);
}
BENCHMARK(BM_RedrawOnResize)->Unit(benchmark::kMillisecond);

// The same resize as the user makes it: the window changes size and the event loop runs until
// the board is redrawn and painted.
void BM_ResizeWindow(benchmark::State& state) {
  auto window = OpenWindow(state, 10, kFrameWidth, kFrameHeight);
  if (!window) return;
  const uint64_t draws = RandomDrawCount();
  bool grown = false;
  for (auto _ : state) {
    grown = !grown;
    window->SetClientSize(kFrameWidth + (grown ? 3 : 0),
                          kFrameHeight + kStatusBarHeight + (grown ? 3 : 0));
    Application->ProcessMessages();
  }
  if (RandomDrawCount() != draws) state.SkipWithError("the resize built a new maze");
  if (window->Board->Picture()->Width() != window->Board->Width()) {
    state.SkipWithError("the board was not redrawn at its new size");
  }
  if (NoBoxShown(state)) SetBoardCounters(state, *window);
}
BENCHMARK(BM_ResizeWindow)->Unit(benchmark::kMillisecond);

bool FirstMazeDrawn(const TKorvane& window) {
  return MazeFits(window, window.TileSize()) && window.Board->Width() > 0 &&
         window.Board->Picture()->Width() == window.Board->Width();
}

// A start at the design size: the window made and shown, events handled until the first maze
// is on the board and painted, then the window destroyed. The random source starts anew each
// time, as in a new process.
void BM_StartToFirstMaze(benchmark::State& state) {
  constexpr int kMaxRounds = 1000;
  for (auto _ : state) {
    ResetRandomSource();
    auto window = std::make_unique<TKorvane>(Application);
    window->Show();
    int rounds = 0;
    while (!FirstMazeDrawn(*window) && ++rounds < kMaxRounds) Application->ProcessMessages();
    if (rounds == kMaxRounds) {
      state.SkipWithError("no maze after the window was shown");
      break;
    }
    Application->ProcessMessages();  // the paint the drawing asked for
  }
  NoBoxShown(state);
}
BENCHMARK(BM_StartToFirstMaze)->Unit(benchmark::kMillisecond);

// The steps of one New (F2) on the boards of a window filling a 4K and an 8K screen, as the
// key-to-screen benchmark (screen_bench) sees them: the build, the maze picture, the board
// composition, and the paint into the backing store (the conversion for painting included: a
// 32-bit board is handed to the painter as it is). What screen_bench measures beyond their sum
// is the transfer to the X server. Args: tile edge, board width, board height.
void FrameStepArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "w", "h"})
      ->Args({10, 3840, 2122})
      ->Args({20, 7680, 4282})
      ->Args({10, 7680, 4282})
      ->Unit(benchmark::kMillisecond);
}

// The window of FrameStepArgs' board.
std::unique_ptr<TKorvane> OpenFrameWindow(benchmark::State& state) {
  return OpenWindow(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)));
}

// The maze picture as ShowMaze makes it, from the window's maze and sheet.
std::unique_ptr<TBitmap> MazePictureOf(const TKorvane& window) {
  TBitmap tiles;
  tiles.Assign(window.Tiles());
  return MakeMazePicture(*window.Maze(), tiles, window.TileSize());
}

void BM_StepBuild(benchmark::State& state) {
  auto window = OpenFrameWindow(state);
  if (!window) return;
  quarn maze(window->Maze()->width, window->Maze()->height);
  for (auto _ : state) BuildNewMaze(maze);
  if (NoBoxShown(state)) SetBoardCounters(state, *window);
}
BENCHMARK(BM_StepBuild)->Apply(FrameStepArgs);

void BM_StepMazePicture(benchmark::State& state) {
  auto window = OpenFrameWindow(state);
  if (!window) return;
  for (auto _ : state) benchmark::DoNotOptimize(MazePictureOf(*window));
  SetBoardCounters(state, *window);
}
BENCHMARK(BM_StepMazePicture)->Apply(FrameStepArgs);

void BM_StepComposeBoard(benchmark::State& state) {
  auto window = OpenFrameWindow(state);
  if (!window) return;
  const std::unique_ptr<TBitmap> picture = MazePictureOf(*window);
  TBitmap* board = window->Board->Picture();
  for (auto _ : state) ComposeBoard(*board, board->Width(), board->Height(), *picture);
  SetBoardCounters(state, *window);
}
BENCHMARK(BM_StepComposeBoard)->Apply(FrameStepArgs);

// The board repainted whole, as after every command: the event loop paints the changed picture.
void BM_StepPaint(benchmark::State& state) {
  auto window = OpenFrameWindow(state);
  if (!window) return;
  TBitmap* board = window->Board->Picture();
  for (auto _ : state) {
    board->OnChange();
    Application->ProcessMessages();
  }
  SetBoardCounters(state, *window);
}
BENCHMARK(BM_StepPaint)->Apply(FrameStepArgs);

BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen whatever the environment says: the figures are for drawing, not for a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  KeepMemoryForLargeFrames();  // as the program does: the frames' figures depend on it
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    Application->Initialize();
  } catch (const Exception& e) {
    std::fprintf(stderr, "cannot start the application: %s\n", e.what());
    return 1;
  }
  Application->SetTitle("迷路");
  SetModalBoxPresenter([](const ModalBox& box) { lastBox = box.text.empty() ? "?" : box.text; });
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
