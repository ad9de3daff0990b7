// SPDX-License-Identifier: MIT
// The soak: ten thousand random commands on the offscreen window, from a fixed seed of the
// test's own (the maze's random source is the program's and is left alone). After every command
// a few cheap checks of what must always hold; the process's resident memory must stay flat.
// KORVANE_SOAK_SEED and KORVANE_SOAK_COMMANDS choose another run when hunting for a fault.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/built_in_designs.h"
#include "base/exception.h"
#include "model/random_source.h"
#include "model/size_warnings.h"
#include "picture/sheet_check.h"
#include "tests/ui/window_fixture.h"
#include "toolkit/graphics.h"

namespace {

const std::string kInternalError = "バグです。";

enum Command {
  kResize,
  kResizeTiny,
  kResize8K,
  kMinimise,
  kDesign,
  kSheet,
  kNew,
  kSlow,
  kTick,
  kTickBurst,
  kAnswer,
  kCopy,
  kHelp,
  kCommandCount
};

struct CommandInfo {
  const char* name;
  int weight;                      // out of 1000
  const char* menuItem = nullptr;  // the menu item that gives the command, if it is one
};

// The 8K size is rare: every command that follows it draws 7680 x 4300 pixels until the next
// resize, and at 10-pixel tiles that is 768 x 430 cells.
constexpr std::array<CommandInfo, kCommandCount> kCommands = {{
    {"resize", 150},
    {"resize-tiny", 40},
    {"resize-8k", 3},
    {"minimise", 7},
    {"design", 100},
    {"sheet", 60},
    {"new", 90, "N1"},
    {"slow", 80, "S1"},
    {"tick", 300},
    {"tick-burst", 30},
    {"answer", 80, "A1"},
    {"copy", 40, "C1"},
    {"help", 20, "H1"},
}};

constexpr int kTotalWeight = [] {
  int sum = 0;
  for (const CommandInfo& c : kCommands) sum += c.weight;
  return sum;
}();
static_assert(kTotalWeight == 1000);

// What a sheet file chosen in the open dialog does to the window.
enum class SheetOutcome { Adopted, Ignored, Refused, Unreadable, Cancelled };

struct SheetFile {
  std::string name;
  std::optional<std::string> path;  // none: the dialog is cancelled
  SheetOutcome outcome;
  int edge = 0;  // the tile edge of an adopted sheet
};

uint64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  uint64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

double MiB(uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// The counts a maze is made with: 5 in place of a count of 5 or less.
int Fitted(int count) { return std::max(5, count); }

class SoakTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dir_ = std::filesystem::path(testing::TempDir()) / ("korvane_soak_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }

  void TearDown() override {
    WindowTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Sheets of every kind, made with the toolkit from the built-in ones.
  void WriteSheets(std::mt19937& rng) {
    auto exported = [&](const char* design, const std::string& name, int edge) {
      TBitmap sheet;
      sheet.LoadFromResourceName(design);
      sheet.SaveToFile(PathOf(name));
      sheets_.push_back({name, PathOf(name), SheetOutcome::Adopted, edge});
    };
    exported("CASLEMAP", "own30.bmp", 30);
    exported("BLACKMAP", "own10.bmp", 10);

    TBitmap wrong;
    wrong.LoadFromResourceName("GREENMAP");
    wrong.SetWidth(200);  // 200 x 400: not six tiles wide
    wrong.SaveToFile(PathOf("wrong.bmp"));
    sheets_.push_back({"wrong", PathOf("wrong.bmp"), SheetOutcome::Refused});

    TBitmap tiny;
    tiny.SetWidth(6);
    tiny.SetHeight(10);
    tiny.SaveToFile(PathOf("tiny.bmp"));
    sheets_.push_back({"tiny", PathOf("tiny.bmp"), SheetOutcome::Ignored});

    // Garbage behind a bitmap's signature, so the reader's checks see it, not just the name.
    std::vector<char> garbage(4096);
    for (char& byte : garbage) byte = static_cast<char>(rng() & 0xFF);
    garbage[0] = 'B';
    garbage[1] = 'M';
    std::ofstream(PathOf("garbage.bmp"), std::ios::binary).write(garbage.data(), garbage.size());
    sheets_.push_back({"garbage", PathOf("garbage.bmp"), SheetOutcome::Unreadable});

    std::ifstream good(PathOf("own30.bmp"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(good)), {});
    std::ofstream(PathOf("truncated.bmp"), std::ios::binary).write(bytes.data(), bytes.size() / 2);
    sheets_.push_back({"truncated", PathOf("truncated.bmp"), SheetOutcome::Unreadable});

    sheets_.push_back({"missing", PathOf("missing.bmp"), SheetOutcome::Unreadable});
    sheets_.push_back({"cancel", std::nullopt, SheetOutcome::Cancelled});
  }

  // The history of commands, for the message of a failing check.
  void Note(int index, const std::string& text) {
    history_.push_back("#" + std::to_string(index) + " " + text);
    if (history_.size() > 12) history_.pop_front();
  }
  std::string History() const {
    std::string text = "last commands:";
    for (const auto& line : history_) text += "\n  " + line;
    return text;
  }

  std::filesystem::path dir_;
  std::vector<SheetFile> sheets_;
  std::deque<std::string> history_;
};

}  // namespace

TEST_F(SoakTest, TenThousandRandomCommands) {
  const unsigned seed = static_cast<unsigned>(EnvInt("KORVANE_SOAK_SEED", 20240611));
  const int total = EnvInt("KORVANE_SOAK_COMMANDS", 10000);
  const int warmUp = std::min(500, total / 10);
  std::mt19937 rng(seed);
  auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto between = [&below](int lo, int hi) { return lo + below(hi - lo + 1); };

  WriteSheets(rng);
  Open();
  ASSERT_NE(window->Maze(), nullptr);
  // Ticks are the soak's own commands: the real timer must not add any of its own.
  window->Timer1->SetInterval(24 * 60 * 60 * 1000);

  // Every maze the window makes, through OnResize or a design command: the counts it was asked
  // for. A count of 5 or less never matches a maze, so it makes a new one (and warns) each time.
  struct MakeMazeRun {
    int columns, rows;
  };
  std::vector<MakeMazeRun> runs;
  auto record = [&] {
    const int n = window->TileSize();
    runs.push_back({window->Board->Width() / n, window->Board->Height() / n});
  };
  const TNotifyEvent onResize = window->OnResize;
  window->OnResize = [&, onResize](TObject* sender) {
    record();
    onResize(sender);
  };

  std::array<int, kCommandCount> counts{};
  std::array<double, kCommandCount> commandSeconds{};
  std::map<std::string, int> errorTexts;
  std::map<std::string, int> sheetCounts;
  int sizeWarnings = 0, newMazes = 0, ticks = 0, eightKTen = 0, slowBuildsFinished = 0;
  int largestColumns = 0, largestRows = 0;
  uint64_t rssStart = 0, rssMiddle = 0, rssFirstHalfMax = 0;

  const auto started = std::chrono::steady_clock::now();
  for (int index = 0; index < total; ++index) {
    int pick = below(kTotalWeight);
    Command command = kResize;
    for (int c = 0; c < kCommandCount; ++c) {
      if (pick < kCommands[c].weight) {
        command = static_cast<Command>(c);
        break;
      }
      pick -= kCommands[c].weight;
    }
    ++counts[command];
    const auto commandStarted = std::chrono::steady_clock::now();

    const quarn& before = Maze();
    const int widthBefore = before.width, heightBefore = before.height;
    const int stateBefore = before.state;
    const int tileBefore = window->TileSize();
    const bool timerBefore = window->Timer1->Enabled();
    const uint64_t drawsBefore = RandomDrawCount();
    const size_t helpBefore = helpRequests.size();
    boxes.clear();
    runs.clear();

    std::ostringstream what;
    what << kCommands[command].name;
    // What the command may show besides size warnings.
    std::optional<SheetOutcome> sheetOutcome;
    int sheetEdge = 0;
    switch (command) {
      case kResize:
      case kResizeTiny:
      case kResize8K: {
        int w, h;
        if (command == kResize) {
          w = between(200, 2560);
          h = between(200, 1440);
        } else if (command == kResizeTiny) {
          w = between(0, 199);
          h = between(0, 199);
        } else {
          w = 7680;
          h = 4320;
        }
        what << " " << w << "x" << h;
        Note(index, what.str());
        Resize(w, h);
        if (command == kResize8K) {
          ASSERT_EQ(window->Board->Width(), 7680) << History();
          if (window->TileSize() == 10) ++eightKTen;
        }
        break;
      }
      case kMinimise:
        Note(index, what.str());
        window->SetWindowState(wsMinimized);
        Application->ProcessMessages();
        window->SetWindowState(wsNormal);
        Application->ProcessMessages();
        break;
      case kDesign: {
        const BuiltInDesign& design = kBuiltInDesigns[below(std::size(kBuiltInDesigns))];
        what << " " << design.menuItem;
        Note(index, what.str());
        // The design command's own MakeMaze, with the new tiles.
        runs.push_back(
            {window->Board->Width() / design.tileSize, window->Board->Height() / design.tileSize});
        Choose(design.menuItem);
        EXPECT_EQ(window->TileSize(), design.tileSize) << History();
        break;
      }
      case kSheet: {
        const SheetFile& sheet = sheets_[below(static_cast<int>(sheets_.size()))];
        what << " " << sheet.name;
        Note(index, what.str());
        ++sheetCounts[sheet.name];
        sheetOutcome = sheet.outcome;
        sheetEdge = sheet.edge;
        if (sheet.outcome == SheetOutcome::Adopted || sheet.outcome == SheetOutcome::Ignored) {
          const int n = sheet.outcome == SheetOutcome::Adopted ? sheet.edge : tileBefore;
          runs.push_back({window->Board->Width() / n, window->Board->Height() / n});
        }
        chosenFile = sheet.path;
        Choose("O1");
        break;
      }
      case kTick:
      case kTickBurst: {
        const int count = command == kTick ? 1 : between(2, 60);
        what << " x" << count;
        Note(index, what.str());
        for (int i = 0; i < count; ++i) {
          const int state = Maze().state;
          const bool enabled = window->Timer1->Enabled();
          window->Timer1->Tick();
          ++ticks;
          // One state step per tick while the timer runs; the tick that finds the maze done
          // stops the timer; a stopped timer does nothing.
          if (!enabled) {
            ASSERT_EQ(Maze().state, state) << History();
          } else if (state == StateDone) {
            ASSERT_FALSE(window->Timer1->Enabled()) << History();
            ++slowBuildsFinished;
          } else {
            ASSERT_TRUE(window->Timer1->Enabled()) << History();
            const int next = Maze().state;
            const bool stepped =
                (state == StateGrow && (next == StateGrow || next == StateSweep)) ||
                (state == StateSweep && next == StateFinish) ||
                (state == StateFinish && next == StateDone);
            ASSERT_TRUE(stepped) << state << " -> " << next << "\n" << History();
          }
        }
        Application->ProcessMessages();
        break;
      }
      case kNew:
      case kSlow:
      case kAnswer:
      case kCopy:
      case kHelp:
        Note(index, what.str());
        Choose(kCommands[command].menuItem);
        break;
      case kCommandCount:
        break;
    }

    // No internal error and no error box but a refused sheet's; the size warnings exactly those
    // of the mazes made.
    std::vector<std::string> warnings;
    int errors = 0;
    for (const ModalBox& box : boxes) {
      ASSERT_NE(box.text, kInternalError) << History();
      ASSERT_EQ(box.caption, "迷路") << History();
      if (box.kind == ModalBoxKind::Error) {
        ++errors;
        ++errorTexts[box.text];
        if (sheetOutcome == SheetOutcome::Refused) {
          EXPECT_EQ(box.text, kTileSheetMessage) << History();
        } else {
          EXPECT_TRUE(sheetOutcome == SheetOutcome::Unreadable && !box.text.empty())
              << "error box: " << box.text << "\n"
              << History();
        }
      } else {
        warnings.push_back(box.text);
      }
    }
    const bool refused =
        sheetOutcome == SheetOutcome::Refused || sheetOutcome == SheetOutcome::Unreadable;
    ASSERT_EQ(errors, refused ? 1 : 0) << History();

    std::vector<std::string> expectedWarnings;
    int expectedNew = 0;
    int columns = widthBefore, rows = heightBefore;
    for (const MakeMazeRun& run : runs) {
      if (run.columns == columns && run.rows == rows) continue;
      ++expectedNew;
      if (run.columns <= 5) expectedWarnings.push_back(kWidthTooSmallWarning);
      if (run.rows <= 5) expectedWarnings.push_back(kHeightTooSmallWarning);
      columns = Fitted(run.columns);
      rows = Fitted(run.rows);
    }
    ASSERT_EQ(warnings, expectedWarnings) << History();
    sizeWarnings += static_cast<int>(warnings.size());
    newMazes += expectedNew;

    // The window always has a maze, fitted to Board and its tiles, drawn at Board's size.
    ASSERT_NE(window->Maze(), nullptr) << History();
    const quarn& maze = Maze();
    const int n = window->TileSize();
    ASSERT_EQ(maze.width, Fitted(window->Board->Width() / n)) << History();
    ASSERT_EQ(maze.height, Fitted(window->Board->Height() / n)) << History();
    ASSERT_EQ(window->Board->Picture()->Width(), window->Board->Width()) << History();
    ASSERT_EQ(window->Board->Picture()->Height(), window->Board->Height()) << History();
    // A build in progress has its work stack and a running timer; a complete maze neither stack
    // nor (unless one last tick is due) anything to do.
    ASSERT_EQ(maze.state == StateDone, maze.work == nullptr) << History();
    if (maze.state != StateDone) {
      ASSERT_TRUE(window->Timer1->Enabled()) << History();
    }
    largestColumns = std::max(largestColumns, maze.width);
    largestRows = std::max(largestRows, maze.height);

    // Only the commands that make mazes draw from the random source.
    const bool drew = RandomDrawCount() != drawsBefore;
    if (command != kNew && command != kSlow && command != kTick && command != kTickBurst) {
      ASSERT_EQ(drew, expectedNew > 0) << History();
    }
    if (expectedNew > 0) {
      ASSERT_EQ(maze.state, StateDone) << History();
    }
    if (sheetOutcome && sheetOutcome != SheetOutcome::Adopted) {
      ASSERT_EQ(n, tileBefore) << History();
    }
    if (sheetOutcome == SheetOutcome::Adopted) {
      ASSERT_EQ(n, sheetEdge) << History();
    }

    switch (command) {
      case kNew:
        ASSERT_EQ(maze.state, StateDone) << History();
        ASSERT_TRUE(drew) << History();
        ASSERT_EQ(window->Timer1->Enabled(), timerBefore) << History();
        break;
      case kSlow:
        ASSERT_EQ(maze.state, StateGrow) << History();
        ASSERT_EQ(maze.Get(0, 0), CellUnvisited) << History();
        ASSERT_EQ(maze.Get(maze.width - 1, maze.height - 1), CellUnvisited) << History();
        ASSERT_TRUE(window->Timer1->Enabled()) << History();
        break;
      case kAnswer:
        ASSERT_EQ(maze.state, stateBefore) << History();
        if (stateBefore == StateDone) {
          ASSERT_GT(maze.Get(0, 0), CellLastPlain) << "start marked\n" << History();
          ASSERT_GT(maze.Get(maze.width - 1, maze.height - 1), CellLastPlain) << History();
        }
        break;
      case kCopy: {
        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_EQ(copied.width(), maze.width * n) << History();
        ASSERT_EQ(copied.height(), maze.height * n) << History();
        break;
      }
      case kHelp:
        ASSERT_EQ(helpRequests.size(), helpBefore + 1) << History();
        ASSERT_EQ(helpRequests.back().file, "korvane.hlp");
        ASSERT_EQ(helpRequests.back().command, HELP_CONTENTS);
        break;
      default:
        break;
    }

    commandSeconds[command] +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - commandStarted).count();
    const uint64_t rss = ResidentBytes();
    if (index + 1 == warmUp) rssStart = rss;
    if (index < total / 2) rssFirstHalfMax = std::max(rssFirstHalfMax, rss);
    if (index + 1 == total / 2) rssMiddle = rss;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  // The end, measured at the design size so that no large board is held.
  window->OnResize = onResize;
  Resize(688, 426);
  const uint64_t rssEnd = ResidentBytes();

  std::printf("soak: seed %u, %d commands in %.1f s (%.2f ms each)\n", seed, total, seconds,
              1000.0 * seconds / total);
  for (int c = 0; c < kCommandCount; ++c)
    std::printf("  %-12s %6d  %7.1f s\n", kCommands[c].name, counts[c], commandSeconds[c]);
  std::printf("  sheets:");
  for (const auto& [name, count] : sheetCounts) std::printf(" %s %d", name.c_str(), count);
  std::printf(
      "\n  ticks %d, slow builds finished %d, new mazes by size or design %d, "
      "size warnings %d, 8K at 10-pixel tiles %d, largest maze %d x %d\n",
      ticks, slowBuildsFinished, newMazes, sizeWarnings, eightKTen, largestColumns, largestRows);
  for (const auto& [text, count] : errorTexts)
    std::printf("  error box %5d  %s\n", count, text.c_str());
  std::printf(
      "  RSS after %d commands %.1f MiB, middle %.1f MiB (largest in the first half "
      "%.1f MiB), end %.1f MiB\n",
      warmUp, MiB(rssStart), MiB(rssMiddle), MiB(rssFirstHalfMax), MiB(rssEnd));
  std::fflush(stdout);

  EXPECT_GT(counts[kResize8K], 0);
  EXPECT_GT(sizeWarnings, 0);
  // A leak detector, not a measurement: only gross growth fails.
  constexpr uint64_t kSlack = uint64_t{64} << 20;
  EXPECT_LE(rssEnd, rssFirstHalfMax + kSlack)
      << "resident memory grew from " << MiB(rssFirstHalfMax) << " MiB to " << MiB(rssEnd)
      << " MiB";
}
