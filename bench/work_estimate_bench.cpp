// SPDX-License-Identifier: MIT
// korvane-maze's estimates of its work against the time the work takes: a skip to --first, and
// books of both kinds of design, of small and large mazes, one and nine a page. The counters are
// the estimate (estimate_s) and the time taken over it (ratio); the figures in work_estimate.cpp
// should keep the ratio within a few times of 1 on this kind of machine.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "quiet_process.h"
#include "tools/maze_options.h"
#include "tools/work_estimate.h"

namespace {

struct Work {
  const char* name;
  std::vector<std::string> args;  // a book is written to the bench's own folder
};

const std::vector<Work> kWork = {
    {"skip to maze 100000 of 10 x 10", {"--first", "100000", "10", "10"}},
    {"20 mazes of 10 x 10", {"--count", "20", "--answers-per-page", "1", "--book", "", "10", "10"}},
    {"20 mazes of 10 x 10, BLACKMAP",
     {"--design", "BLACKMAP", "--count", "20", "--answers-per-page", "1", "--book", "", "10",
      "10"}},
    {"90 mazes of 10 x 10, 9 a page",
     {"--count", "90", "--per-page", "9", "--answers-per-page", "9", "--book", "", "10", "10"}},
    {"10 mazes of 100 x 100",
     {"--count", "10", "--answers-per-page", "1", "--book", "", "100", "100"}},
    {"20 mazes growing to 60 x 40", {"--count", "20", "--book", "", "10", "10", "60", "40"}},
};

void BM_Estimate(benchmark::State& state, const Work& work) {
  char folder[] = "/tmp/korvane-estimate-bench.XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string book = std::string(folder) + "/book.pdf";
  std::vector<std::string> args = work.args;
  for (std::string& arg : args) {
    if (arg.empty()) arg = book;
  }
  const ParsedOptions parsed = ParseMazeOptions(args);
  if (!parsed.options) {
    state.SkipWithError(parsed.error.c_str());
    return;
  }
  const MazeOptions& options = *parsed.options;
  const BookRequest request = BookRequestOf(options);
  const double estimate = options.book.empty() ? MazesSeconds(request)
                                               : BookSeconds(request, DrawingOf(options.design));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (RunQuietly(KORVANE_MAZE, args) < 0) {
      state.SkipWithError("korvane-maze failed");
      break;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  unlink(book.c_str());
  rmdir(folder);
  state.counters["estimate_s"] = estimate;
  state.counters["ratio"] = seconds / estimate;
}

const bool kRegistered = [] {
  for (const Work& work : kWork) {
    benchmark::RegisterBenchmark(work.name, BM_Estimate, work)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
