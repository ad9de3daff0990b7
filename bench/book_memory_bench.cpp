// SPDX-License-Identifier: MIT
// Peak memory of korvane-maze writing a puzzle book, across counts: a book is written page by
// page into its file, so the peak should not grow with the number of mazes. Each run is a whole
// process; its peak resident size (from wait4) is the counter peak_MB.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "quiet_process.h"

namespace {

// Args: count, columns, rows, mazes a page; YELLOMAP (20-pixel tiles).
void BM_BookPeakMemory(benchmark::State& state) {
  char folder[] = "/tmp/korvane-book-bench.XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string book = std::string(folder) + "/book.pdf";
  long peak = 0;
  for (auto _ : state) {
    peak =
        RunQuietly(KORVANE_MAZE, {"--count", std::to_string(state.range(0)), "--per-page",
                                  std::to_string(state.range(3)), "--book", book,
                                  std::to_string(state.range(1)), std::to_string(state.range(2))});
    if (peak < 0) {
      state.SkipWithError("korvane-maze failed");
      break;
    }
  }
  unlink(book.c_str());
  rmdir(folder);
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_BookPeakMemory)
    ->ArgNames({"count", "columns", "rows", "per_page"})
    ->Args({10, 12, 8, 6})
    ->Args({100, 12, 8, 6})
    ->Args({1000, 12, 8, 6})
    ->Args({5, 150, 150, 1})
    ->Args({20, 150, 150, 1})
    ->Args({40, 150, 150, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
