// SPDX-License-Identifier: MIT
// libFuzzer target: the input is a sequence of commands on the maze model (model_commands.h),
// the way the window drives it (new grids of any size, single steps, builds to the end, restarts
// in the middle of a build, Solve) plus Get and Set anywhere and a work stack of its own.
//
// Expected: the toolkit's Exception from Solve or Step on a grid that Set has changed by hand
// (such a grid may hold loops or codes the generator never writes; Set takes any signed byte, so
// the model's range checks are exercised too). Everything else is a finding: a crash or
// sanitizer report, an exception from a grid only the generator wrote, a build that does not
// end, a finished maze that breaks an invariant (checked here with the harness's own reading of
// the codes), a route that is not the one route from start to goal.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <queue>
#include <string>
#include <vector>

#include "model/my_stack.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "model/size_warnings.h"
#include "model_commands.h"
#include "base/exception.h"
#include "base/message_dlg.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "model_fuzz: %s\n", what.c_str());
  std::abort();
}

constexpr int L = 1, R = 2, U = 4, D = 8;
// Openings of the plain codes 0..23: the harness's own reading of the code table.
constexpr int kPlainOpenings[24] = {
    0,         0,         L,     R,     U,  D,  L | U, L | D, R | U, R | D, L | R | U, L | R | D,
    L | U | D, R | U | D, L | R, U | D, 15, 15, R,     D,     R | D, L,     U,         L | U};

// A copy of the cell codes, so that a grid can be compared before and after an operation.
struct Grid {
  int w = 0, h = 0;
  std::vector<int8_t> codes;  // column by column, like the model
  int At(int x, int y) const {
    return x < 0 || x >= w || y < 0 || y >= h ? 0 : codes[static_cast<size_t>(x) * h + y];
  }
  bool operator==(const Grid&) const = default;
};

Grid Snapshot(const quarn& maze) {
  Grid grid{maze.width, maze.height, {}};
  grid.codes.reserve(static_cast<size_t>(maze.width) * maze.height);
  for (int x = 0; x < maze.width; ++x) {
    for (int y = 0; y < maze.height; ++y) grid.codes.push_back(maze.Get(x, y));
  }
  return grid;
}

// The plain code each marked code 24..55 stands for (44 and 47: a crossing marked both ways).
constexpr int kPlainOfMarked[32] = {6,  7,  8,  9,  10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13,
                                    14, 15, 16, 16, 16, 17, 17, 17, 18, 19, 20, 20, 21, 22, 23, 23};

bool IsCrossing(int code) { return code == 16 || code == 17; }

// Graph of a finished plain grid: one node per cell, two for a crossing (left-right passage,
// then up-down), so that a crossing's passages count apart.
int NodeOf(const Grid& g, int x, int y, int side) {
  const int base = 2 * (x * g.h + y);
  return IsCrossing(g.At(x, y)) && side >= SideUp ? base + 1 : base;
}

// Every opening matched by the neighbour and none to the outside, only codes a build writes,
// no crossing on the border, start and goal codes in their corners, and no loop: a tree over
// the nodes above.
void CheckFinished(const quarn& maze) {
  if (maze.state != StateDone) Fail("finished build not in StateDone");
  if (maze.work != nullptr) Fail("finished build keeps its work stack");
  const Grid g = Snapshot(maze);
  std::vector<int> parent(static_cast<size_t>(2 * g.w * g.h));
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](int n) {
    while (parent[n] != n) n = parent[n] = parent[parent[n]];
    return n;
  };
  int nodes = 0, edges = 0;
  for (int x = 0; x < g.w; ++x) {
    for (int y = 0; y < g.h; ++y) {
      const int code = g.At(x, y);
      const bool start = x == 0 && y == 0, goal = x == g.w - 1 && y == g.h - 1;
      const bool ok = start  ? code >= 18 && code <= 20
                      : goal ? code >= 21 && code <= 23
                             : code >= 2 && code <= 17;
      if (!ok)
        Fail("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") holds " +
             std::to_string(code) + " after a build");
      const bool border = x == 0 || y == 0 || x == g.w - 1 || y == g.h - 1;
      if (IsCrossing(code) && border) Fail("crossing on the border");
      nodes += IsCrossing(code) ? 2 : 1;
      const int open = kPlainOpenings[code];
      for (int side = SideLeft; side <= SideDown; ++side) {
        if (!(open & OpeningBit(side))) continue;
        const int nx = x + StepX(side), ny = y + StepY(side);
        const int other = g.At(nx, ny);
        if (other == 0) Fail("opening to the outside");
        if (!(kPlainOpenings[other] & OpeningBit(OppositeSide(side)))) Fail("unmatched opening");
        if (side != SideRight && side != SideDown) continue;  // each passage once
        const int a = root(NodeOf(g, x, y, side)), b = root(NodeOf(g, nx, ny, OppositeSide(side)));
        if (a == b) Fail("loop in a finished maze");
        parent[a] = b;
        ++edges;
      }
    }
  }
  if (edges != nodes - 1) Fail("finished maze is not connected");
}

// The cells of the one route from start to goal of a finished plain grid, by breadth-first
// search over the nodes.
std::vector<bool> RouteCells(const Grid& g) {
  const int count = 2 * g.w * g.h;
  std::vector<int> from(static_cast<size_t>(count), -1);
  const int start = NodeOf(g, 0, 0, SideLeft);
  const int goal = NodeOf(g, g.w - 1, g.h - 1, SideLeft);
  std::queue<int> queue;
  from[start] = start;
  queue.push(start);
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop();
    const int cell = node / 2, x = cell / g.h, y = cell % g.h;
    const int code = g.At(x, y);
    for (int side = SideLeft; side <= SideDown; ++side) {
      if (!(kPlainOpenings[code] & OpeningBit(side))) continue;
      if (IsCrossing(code) && (node % 2 == 1) != (side >= SideUp)) continue;
      const int next = NodeOf(g, x + StepX(side), y + StepY(side), OppositeSide(side));
      if (from[next] >= 0) continue;
      from[next] = node;
      queue.push(next);
    }
  }
  if (from[goal] < 0) Fail("goal not reachable in a finished maze");
  std::vector<bool> onRoute(static_cast<size_t>(g.w * g.h), false);
  for (int node = goal;; node = from[node]) {
    onRoute[node / 2] = true;
    if (node == start) break;
  }
  return onRoute;
}

// Solve on a finished plain grid changes exactly the cells of the route, to marked codes, with
// the start and goal in their marked ranges.
void CheckRoute(const Grid& before, const Grid& after) {
  const std::vector<bool> onRoute = RouteCells(before);
  for (int x = 0; x < before.w; ++x) {
    for (int y = 0; y < before.h; ++y) {
      const size_t i = static_cast<size_t>(x) * before.h + y;
      const int code = after.At(x, y);
      const bool changed = code != before.At(x, y);
      if (changed != onRoute[i]) {
        Fail("Solve " + std::string(changed ? "changed" : "left") + " cell (" + std::to_string(x) +
             ", " + std::to_string(y) + ") " + (onRoute[i] ? "on" : "off") + " the route");
      }
      if (changed && (code < 24 || code > 55 || kPlainOfMarked[code - 24] != before.At(x, y))) {
        Fail("Solve wrote " + std::to_string(code) + " over " + std::to_string(before.At(x, y)));
      }
    }
  }
  if (after.At(0, 0) < 48 || after.At(0, 0) > 51) Fail("start not marked");
  if (after.At(before.w - 1, before.h - 1) < 52 || after.At(before.w - 1, before.h - 1) > 55) {
    Fail("goal not marked");
  }
}

struct StackEntry {
  std::array<int32_t, 4> v;
  bool operator==(const StackEntry&) const = default;
};

class Session {
 public:
  Session(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}

  void Run() {
    while (p_ < end_) {
      switch (Byte() % kCommandCount) {
        case kNewGrid:
          NewGrid();
          break;
        case kStepOnce:
          StepOnce();
          break;
        case kStepToEnd:
          StepToEnd();
          break;
        case kStepSome: {
          const int n = Byte();
          for (int i = 0; i < n && StepOnce(); ++i) {
          }
          break;
        }
        case kRestart:
          if (maze_) maze_->state = StateReset;
          break;
        case kSolve:
          Solve();
          break;
        case kGet:
          Get();
          break;
        case kSet:
          Set();
          break;
        case kStackPush:
          StackPush();
          break;
        case kStackPop:
          StackPop();
          break;
        case kStackPeek:
          StackPeek();
          break;
        case kStackEmpty:
          stack_.Empty();
          shadow_.clear();
          break;
        default:
          break;
      }
    }
  }

  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }

 private:
  uint8_t Byte() { return p_ < end_ ? *p_++ : 0; }

  void NewGrid() {
    const int32_t w = GridSize(Byte()), h = GridSize(Byte());
    maze_.reset();  // as the window does: the old maze goes before the new one is made
    Messages().clear();
    try {
      maze_ = std::make_unique<quarn>(w, h);
    } catch (const Exception& e) {
      Fail(std::string("constructor raised ") + e.what());
    }
    std::vector<std::string> expected;
    if (w <= 5) expected.push_back(kWidthTooSmallWarning);
    if (h <= 5) expected.push_back(kHeightTooSmallWarning);
    if (Messages() != expected) Fail("wrong size warnings");
    if (maze_->width != std::max(w, 5) || maze_->height != std::max(h, 5)) Fail("wrong size");
    if (maze_->state != StateReset || maze_->work != nullptr) Fail("new grid not ready to build");
    tampered_ = false;
  }

  // One Step; false when it returned false or raised the (expected) internal error.
  bool StepOnce() {
    if (!maze_) return false;
    const int32_t before = maze_->state;
    bool more;
    try {
      more = maze_->Step();
    } catch (const EOutOfMemory&) {
      Fail("out of memory on a small grid");
    } catch (const Exception& e) {
      if (!tampered_) Fail(std::string("Step raised on a generated grid: ") + e.what());
      if (maze_->state != before) Fail("a failed Step moved the state on");
      return false;
    }
    if (before == StateReset) tampered_ = false;  // the reset overwrote every cell
    if (before == StateFinish && !tampered_) CheckFinished(*maze_);
    if (more != (before >= StateReset && before <= StateFinish)) Fail("wrong Step result");
    return more;
  }

  void StepToEnd() {
    if (!maze_) return;
    // Each growth step that returns true fills at least one unvisited cell.
    const int64_t limit = int64_t{maze_->width} * maze_->height + 6;
    for (int64_t calls = 0; StepOnce(); ++calls) {
      if (calls > limit) Fail("Step does not come to an end");
    }
  }

  void Solve() {
    if (!maze_) return;
    const Grid before = Snapshot(*maze_);
    const bool plain = std::all_of(before.codes.begin(), before.codes.end(),
                                   [](int8_t code) { return code >= 2 && code <= 23; });
    const bool generated = !tampered_ && maze_->state == StateDone;
    try {
      maze_->Solve();
    } catch (const EOutOfMemory&) {
      Fail("out of memory in Solve");
    } catch (const Exception& e) {
      if (generated) Fail(std::string("Solve raised on a generated maze: ") + e.what());
      return;
    }
    const Grid after = Snapshot(*maze_);
    if (maze_->state != StateDone) {
      if (after != before) Fail("Solve changed an unfinished grid");
      return;
    }
    if (!generated) return;
    if (plain) {
      CheckRoute(before, after);
    } else if (after != before) {
      Fail("Solve on a solved maze changed it");
    }
  }

  void Get() {
    const int32_t x = Position(Byte()), y = Position(Byte());
    if (!maze_) return;
    const bool inside = x >= 0 && x < maze_->width && y >= 0 && y < maze_->height;
    if (!inside && maze_->Get(x, y) != 0) Fail("Get outside the grid is not 0");
  }

  void Set() {
    const int32_t x = Position(Byte()), y = Position(Byte());
    const auto code = static_cast<int8_t>(Byte());
    if (!maze_) return;
    const bool inside = x >= 0 && x < maze_->width && y >= 0 && y < maze_->height;
    const Grid before = inside ? Grid{} : Snapshot(*maze_);
    maze_->Set(x, y, code);
    if (inside) {
      tampered_ = true;
      if (maze_->Get(x, y) != code) Fail("Set did not store the code");
    } else if (Snapshot(*maze_) != before) {
      Fail("Set outside the grid changed it");
    }
  }

  // Stack entries hold their position in the stack first, so a peek can be checked at once.
  void StackPush() {
    const int n = Byte() * 16;
    for (int i = 0; i < n && shadow_.size() < 50000; ++i) {
      const auto index = static_cast<int32_t>(shadow_.size());
      const StackEntry entry{{index, ++serial_, -serial_, serial_ ^ 0x5A5A5A5A}};
      try {
        stack_.Push(entry.v[0], entry.v[1], entry.v[2], entry.v[3]);
      } catch (const Exception& e) {
        Fail(std::string("Push raised ") + e.what());
      }
      shadow_.push_back(entry);
    }
    if (stack_.count != static_cast<int32_t>(shadow_.size())) Fail("wrong stack count");
  }

  void StackPop() {
    const int n = Byte() * 16;
    for (int i = 0; i < n; ++i) {
      StackEntry got{{7, 7, 7, 7}};
      bool popped;
      try {
        popped = stack_.Pop(got.v[0], got.v[1], got.v[2], got.v[3]);
      } catch (const Exception& e) {
        Fail(std::string("Pop raised ") + e.what());
      }
      if (shadow_.empty()) {
        if (popped || got != StackEntry{{7, 7, 7, 7}}) Fail("Pop on an empty stack");
        break;
      }
      if (!popped || got != shadow_.back()) Fail("Pop returned the wrong entry");
      shadow_.pop_back();
    }
    if (stack_.count != static_cast<int32_t>(shadow_.size())) Fail("wrong stack count");
  }

  void StackPeek() {
    const int32_t limit = (Byte() - 8) * 64;
    const auto count = static_cast<int32_t>(shadow_.size());
    const int32_t span = limit < 1 || limit > count ? count : limit;
    StackEntry got{{7, 7, 7, 7}};
    const uint64_t draws = RandomDrawCount();
    bool peeked;
    try {
      peeked = stack_.PeekRandom(limit, got.v[0], got.v[1], got.v[2], got.v[3]);
    } catch (const Exception& e) {
      Fail(std::string("PeekRandom raised ") + e.what());
    }
    if (RandomDrawCount() - draws != (count > 0 ? 1u : 0u)) Fail("PeekRandom drew wrongly");
    if (count == 0) {
      if (peeked || got != StackEntry{{7, 7, 7, 7}}) Fail("PeekRandom on an empty stack");
      return;
    }
    if (!peeked || got.v[0] < 0 || got.v[0] >= span || got != shadow_[got.v[0]]) {
      Fail("PeekRandom returned an entry outside its limit");
    }
    if (stack_.count != count) Fail("PeekRandom changed the stack");
  }

  const uint8_t* p_;
  const uint8_t* end_;
  std::unique_ptr<quarn> maze_;
  bool tampered_ = false;  // Set has changed a cell since the last reset step
  MyStack stack_;
  std::vector<StackEntry> shadow_;
  int32_t serial_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The size warnings are recorded, not printed: they are checked after each new grid.
  SetMessageDlgPresenter([](const MessageDlgRequest& request) {
    Session::Messages().push_back(request.text);
    return static_cast<int>(mrOk);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetRandomSource();  // every input starts like the program, so findings reproduce
  Session(data, size).Run();
  return 0;
}
