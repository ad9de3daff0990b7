// SPDX-License-Identifier: MIT
// What the user waits for: the real program under Xvfb on the xcb platform, its window filling a
// 3840 x 2160 or a 7680 x 4320 screen. Each command is timed from the key to the last repaint of
// the window in the server (XDamage raw rectangles: the server reports each drawing into the
// window once it has done it; the command counts as over when neither repaints nor the
// program's CPU time have moved for 150 ms), Copy to the moment the program owns the clipboard.
// Counters: CPU time of the program and of the X server for the command. One command per
// repetition, 9 repetitions by default; read the medians.
//
//   screen_bench [--korvane=[LABEL=]PATH ...] [benchmark flags]
//
// Several --korvane programs run side by side, each in its own servers, their benchmarks
// interleaved with --benchmark_enable_random_interleaving=true.
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/screen_session.h"

using namespace std::chrono_literals;

namespace {

struct Program {
  std::string label;
  std::string path;
};

struct Screen {
  int width, height;
  const char* sheet;
  int designItem;    // the sheet's place in the Design menu
  double scale = 1;  // the screen's scale (QT_SCALE_FACTOR)
};

// The same maze, 384 columns, at 4K with 10-pixel tiles and at 8K with 20-pixel tiles; and the
// largest board at 8K.
const Screen kScreens[] = {
    {3840, 2160, "BLACKMAP", 0},
    {7680, 4320, "YELLOMAP", 2},
    {7680, 4320, "BLACKMAP", 0},
};

// New on the 4K screen at 150 % and 200 %: the board holds a quarter of the cells at 200 %, each
// tile pixel a block of device pixels, so the build and the picture shrink and only the last copy
// to the screen stays as large.
const Screen kScaledScreens[] = {
    {3840, 2160, "BLACKMAP", 0, 1.5},
    {3840, 2160, "BLACKMAP", 0, 2},
};

// A resize that changes the counts of every design: the window is made this much smaller, then
// filled out again, which is timed.
constexpr int kResizeStep = 40;

std::vector<Program> programs;

struct Running {
  std::unique_ptr<ScreenSession> session;
  std::string sheet = "YELLOMAP";  // the program starts with it
};
std::map<std::tuple<size_t, int, int, double>, Running> running;

// The program's session on a screen of that size, showing that sheet.
ScreenSession& SessionFor(size_t program, const Screen& screen) {
  Running& r = running[{program, screen.width, screen.height, screen.scale}];
  if (!r.session) {
    r.session = std::make_unique<ScreenSession>(programs[program].path, screen.width, screen.height,
                                                screen.scale);
  }
  if (r.sheet != screen.sheet) {
    r.session->Settle("d", false, true);  // デザイン(&D), its first item active
    for (int i = 0; i < screen.designItem; ++i) r.session->Settle("Down");
    r.session->Settle("Return");
    r.sheet = screen.sheet;
  }
  return *r.session;
}

// Stops a slow build: New completes the maze, and the next tick, which may already come while
// New is drawn, switches the timer off; it is over when a tick interval passes without one.
void EndSlowBuild(ScreenSession& session) {
  session.Key("F2");
  for (int tick = 0; tick < 3; ++tick) {
    if (!session.NextTick(1500ms)) return;
  }
  throw std::runtime_error("the slow build did not stop");
}

// A new maze with the walker one cell out of the start: the start opens to the right or down.
// The way it went.
struct Way {
  const char* forth;
  const char* back;
};
Way WalkOneCell(ScreenSession& session) {
  session.Settle("F2");
  if (session.Probe("Right")) return {"Right", "Left"};
  if (session.Probe("Down")) return {"Down", "Up"};
  throw std::runtime_error("the walker did not move");
}

using Command = CommandCost (*)(ScreenSession&);

const std::pair<const char*, Command> kCommands[] = {
    {"New_F2", [](ScreenSession& s) { return s.Key("F2"); }},
    {"MakeSlow_F3",
     [](ScreenSession& s) {
       const CommandCost cost = s.Key("F3");
       EndSlowBuild(s);
       return cost;
     }},
    {"SlowBuildTick",
     [](ScreenSession& s) {
       s.Key("F3");
       const std::optional<CommandCost> cost = s.NextTick(2s);
       EndSlowBuild(s);
       if (!cost) throw std::runtime_error("no timer tick");
       return *cost;
     }},
    {"Answer_F4",
     [](ScreenSession& s) {
       s.Key("F2");  // an unsolved maze each time
       return s.Key("F4");
     }},
    {"Copy_CtrlC", [](ScreenSession& s) { return s.Copy(); }},
    {"Resize",
     [](ScreenSession& s) {
       s.Resize(s.Width() - kResizeStep, s.Height() - kResizeStep);
       return s.Resize(s.Width(), s.Height());
     }},
    // Walking: one step (back to the start), a Shift run from the start along its corridor,
    // and an arrow held down for two seconds, timed from its release.
    {"WalkStep_Arrow", [](ScreenSession& s) { return s.Key(WalkOneCell(s).back); }},
    {"WalkRun_ShiftArrow",
     [](ScreenSession& s) {
       const Way way = WalkOneCell(s);
       s.Settle(way.back);
       return s.Key(way.forth, false, false, true);
     }},
    {"WalkHeld_Arrow",
     [](ScreenSession& s) {
       const Way way = WalkOneCell(s);
       return s.Hold(way.forth, 2s);
     }},
};

void RunCommand(benchmark::State& state, size_t program, const Screen& screen, Command command) {
  double programCpu = 0, serverCpu = 0;
  try {
    ScreenSession& session = SessionFor(program, screen);
    for (auto _ : state) {
      const CommandCost cost = command(session);
      state.SetIterationTime(cost.seconds);
      programCpu += cost.programCpuSeconds * 1e3;
      serverCpu += cost.serverCpuSeconds * 1e3;
    }
  } catch (const std::exception& e) {
    running.erase({program, screen.width, screen.height, screen.scale});  // start afresh next time
    state.SkipWithError(e.what());
    return;
  }
  using benchmark::Counter;
  state.counters["program_cpu_ms"] = Counter(programCpu, Counter::kAvgIterations);
  state.counters["server_cpu_ms"] = Counter(serverCpu, Counter::kAvgIterations);
  state.counters["cpu_ms"] = Counter(programCpu + serverCpu, Counter::kAvgIterations);
}

void Register(const Screen& screen, const char* name, Command command) {
  for (size_t p = 0; p < programs.size(); ++p) {
    std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    if (screen.scale != 1) {
      char scale[16];
      std::snprintf(scale, sizeof scale, "@%g", screen.scale);
      size += scale;
    }
    const std::string title =
        "screen/" + programs[p].label + "/" + size + "/" + screen.sheet + "/" + name;
    benchmark::RegisterBenchmark(title.c_str(), RunCommand, p, screen, command)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

// New (F2, the first command) on the scaled screens.
void RegisterScaled() {
  const auto& [name, command] = kCommands[0];
  for (const Screen& screen : kScaledScreens) Register(screen, name, command);
}

void RegisterAll() {
  for (const Screen& screen : kScreens)
    for (const auto& [name, command] : kCommands) Register(screen, name, command);
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults first, so that the same flags given on the command line win.
  std::vector<char*> args{argv[0]};
  std::string repetitions = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.push_back(repetitions.data());
  args.push_back(aggregates.data());
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--korvane=", 0) == 0) {
      const std::string value = arg.substr(10);
      const size_t equals = value.find('=');
      if (equals == std::string::npos) {
        programs.push_back({"korvane", value});
      } else {
        programs.push_back({value.substr(0, equals), value.substr(equals + 1)});
      }
    } else {
      args.push_back(argv[i]);
    }
  }
  if (programs.empty()) programs.push_back({"korvane", KORVANE_PROGRAM});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RegisterAll();
  RegisterScaled();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  running.clear();
  return 0;
}
