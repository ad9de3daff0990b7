// SPDX-License-Identifier: MIT
// Drawing a 4K board from a 4-bit tile sheet through the window's own renderer: the maze picture
// of 384 x 213 tiles of 10 pixels (81,792 tile copies, MakeMazePicture), and a whole redraw, that
// picture composed centred on a 3840 x 2160 board (ComposeBoard); next to one memcpy of such a
// frame for scale.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/bmp_writer.h"
#include "bench/frame_memcpy.h"
#include "model/quarn.h"
#include "picture/maze_picture.h"
#include "toolkit/frame_memory.h"
#include "toolkit/graphics.h"

namespace {

constexpr int kTile = 10;
constexpr int kColumns = 384;
constexpr int kRows = 213;

void LoadSheet(TBitmap& sheet) {
  IndexedPicture p;
  p.width = 6 * kTile;
  p.height = 10 * kTile;
  p.bitsPerPixel = 4;
  for (uint32_t i = 0; i < 16; ++i) p.palette.push_back(i * 0x101010);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(static_cast<uint8_t>((x ^ y) & 15));
  }
  const std::vector<uint8_t> bytes = EncodeBmp(p);
  sheet.LoadFromMemory(bytes.data(), bytes.size());
}

// A grid holding cell codes 1 to 60 in a fixed pseudo-random order: every cell has a tile.
void FillWithCodes(quarn& maze) {
  uint32_t s = 12345;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      s = s * 1103515245u + 12345u;
      maze.Set(x, y, static_cast<int8_t>((s >> 16) % 60 + 1));
    }
  }
}

void BM_MazePicture(benchmark::State& state) {
  TBitmap sheet;
  LoadSheet(sheet);
  quarn maze(kColumns, kRows);
  FillWithCodes(maze);
  for (auto _ : state) {
    const std::unique_ptr<TBitmap> picture = MakeMazePicture(maze, sheet, kTile);
    benchmark::DoNotOptimize(picture.get());
  }
  state.SetItemsProcessed(state.iterations() * kColumns * kRows);
}
BENCHMARK(BM_MazePicture)->Unit(benchmark::kMillisecond);

// One redraw as the window's ShowMaze makes it: a new maze picture, then the board.
void BM_ComposeBoard(benchmark::State& state) {
  TBitmap sheet;
  LoadSheet(sheet);
  quarn maze(kColumns, kRows);
  FillWithCodes(maze);
  TBitmap board;
  for (auto _ : state) {
    const std::unique_ptr<TBitmap> picture = MakeMazePicture(maze, sheet, kTile);
    ComposeBoard(board, kFrameWidth, kFrameHeight, *picture);
  }
}
BENCHMARK(BM_ComposeBoard)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  KeepMemoryForLargeFrames();  // as the window does: the frames' figures depend on it
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
