// SPDX-License-Identifier: MIT
// Drawing a 4K board from a 4-bit tile sheet: 384 x 213 tiles of 10 pixels (81,792 CopyRect
// calls) onto a 3840 x 2160 32-bit bitmap, next to one memcpy of such a frame for scale.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/bmp_writer.h"
#include "bench/frame_memcpy.h"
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

// Cell codes 1 to 60 in a fixed pseudo-random order.
std::vector<int> Codes() {
  std::vector<int> codes(kColumns * kRows);
  uint32_t s = 12345;
  for (int& code : codes) {
    s = s * 1103515245u + 12345u;
    code = static_cast<int>((s >> 16) % 60) + 1;
  }
  return codes;
}

void DrawTiles(TCanvas* target, TBitmap& sheet, const std::vector<int>& codes) {
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const int c = codes[y * kColumns + x];
      const int left = (c - 1) / 10 * kTile;
      const int top = (c - 1) % 10 * kTile;
      target->CopyRect(Rect(x * kTile, y * kTile, x * kTile + kTile, y * kTile + kTile),
                       sheet.Canvas(), Rect(left, top, left + kTile, top + kTile));
    }
  }
}

void BM_CopyRectTiles(benchmark::State& state) {
  TBitmap sheet;
  LoadSheet(sheet);
  TBitmap frame;
  frame.SetWidth(kFrameWidth);
  frame.SetHeight(kFrameHeight);
  const std::vector<int> codes = Codes();
  for (auto _ : state) DrawTiles(frame.Canvas(), sheet, codes);
  state.SetItemsProcessed(state.iterations() * kColumns * kRows);
}
BENCHMARK(BM_CopyRectTiles)->Unit(benchmark::kMillisecond);

// One redraw as the window composes it: a new maze picture, its tiles, the board filled with the
// window colour and the picture drawn centred on it.
void BM_ComposeBoard(benchmark::State& state) {
  TBitmap sheet;
  LoadSheet(sheet);
  TBitmap board;
  const std::vector<int> codes = Codes();
  for (auto _ : state) {
    TBitmap picture;
    picture.SetWidth(kColumns * kTile);
    picture.SetHeight(kRows * kTile);
    DrawTiles(picture.Canvas(), sheet, codes);
    board.SetWidth(kFrameWidth);
    board.SetHeight(kFrameHeight);
    board.Canvas()->Brush()->Color = clWindow;
    board.Canvas()->FillRect(Rect(0, 0, kFrameWidth, kFrameHeight));
    board.Canvas()->Draw(0, (kFrameHeight - kRows * kTile) / 2, &picture);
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
