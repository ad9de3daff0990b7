// SPDX-License-Identifier: MIT
// Whole builds and route marking at the sizes the window meets: the design window, a 4K screen
// at 10-pixel tiles, and a large grid.
#include <benchmark/benchmark.h>

#include "model/new_maze.h"
#include "model/quarn.h"

namespace {

// One grid, rebuilt as the New command does; cells per second.
void BM_Build(benchmark::State& state) {
  quarn maze(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  for (auto _ : state) {
    BuildNewMaze(maze);
    benchmark::DoNotOptimize(maze.cells[0][0]);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_Build)
    ->Args({34, 20})
    ->Args({384, 213})
    ->Args({1000, 1000})
    ->Unit(benchmark::kMillisecond);

void BM_Solve(benchmark::State& state) {
  quarn maze(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  BuildNewMaze(maze);
  quarn fresh(maze.width, maze.height);
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t x = 0; x < maze.width; ++x)
      for (int32_t y = 0; y < maze.height; ++y) fresh.cells[x][y] = maze.cells[x][y];
    fresh.state = StateDone;
    state.ResumeTiming();
    fresh.Solve();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_Solve)->Args({384, 213})->Args({1000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace
