// SPDX-License-Identifier: MIT
// korvane-maze as a whole process, its codes sent to /dev/null: start, build, print, exit. A
// 6 x 6 grid shows what starting and ending the process cost on their own. KORVANE_MAZE in the
// environment names another build of the program to time, for a before-and-after comparison.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

// Runs the program with its output to /dev/null; its exit code, or -1 when it could not be
// started or did not exit normally.
int RunQuietly(const std::string& program, const std::string& columns, const std::string& rows) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string arg0 = program, arg1 = columns, arg2 = rows;
  char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};
  pid_t pid;
  const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The program to time: the one built beside this benchmark, unless the environment names another.
std::string Program() {
  const char* other = std::getenv("KORVANE_MAZE");
  return other != nullptr && *other != '\0' ? other : KORVANE_MAZE;
}

// Args: columns, rows. The benchmark's own time is the waiting; real time is what counts.
void BM_KorvaneMaze(benchmark::State& state) {
  const std::string columns = std::to_string(state.range(0));
  const std::string rows = std::to_string(state.range(1));
  const std::string program = Program();
  for (auto _ : state) {
    if (RunQuietly(program, columns, rows) != 0) {
      state.SkipWithError("korvane-maze failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_KorvaneMaze)
    ->ArgNames({"columns", "rows"})
    ->Args({6, 6})
    ->Args({384, 213})
    ->Args({1000, 1000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
