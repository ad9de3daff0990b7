// SPDX-License-Identifier: MIT
// Peak memory of korvane-maze writing a puzzle book, across counts: a book is written page by
// page into its file, so the peak should not grow with the number of mazes. Each run is a whole
// process; its peak resident size (from wait4) is the counter peak_MB.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

// Runs korvane-maze with these arguments and its output to /dev/null; the peak resident size in
// kilobytes, or -1 when it did not exit with status 0.
long PeakKilobytes(std::vector<std::string> args) {
  args.insert(args.begin(), KORVANE_MAZE);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  const int started = posix_spawn(&pid, KORVANE_MAZE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return usage.ru_maxrss;
}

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
    peak = PeakKilobytes({"--count", std::to_string(state.range(0)), "--per-page",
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
