// korvane-maze: builds the mazes the window would build for the same sizes and commands, from
// the program's start state of the random source, and prints their cell codes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "model/size_policy.h"
#include "picture/maze_picture.h"
#include "picture/tile_sheet.h"
#include "toolkit/graphics.h"
#include "tools/maze_options.h"

namespace {

void PrintMaze(const quarn& maze) {
  std::string line;
  for (int32_t y = 0; y < maze.height; ++y) {
    line.clear();
    for (int32_t x = 0; x < maze.width; ++x) {
      if (x) line += ' ';
      line += std::to_string(maze.Get(x, y));
    }
    line += '\n';
    std::fputs(line.c_str(), stdout);
  }
}

// Runs Step until it returns false; with a trace, prints the calls and the draws of each.
void Build(quarn& maze, bool trace) {
  std::vector<uint64_t> draws;
  int steps = 0;
  for (;;) {
    const uint64_t before = RandomDrawCount();
    ++steps;
    if (!maze.Step()) break;
    draws.push_back(RandomDrawCount() - before);
  }
  if (trace) {
    std::string line = "steps: " + std::to_string(steps) + " draws:";
    for (uint64_t d : draws) line += " " + std::to_string(d);
    std::printf("%s\n", line.c_str());
  }
}

// The sheet the window would use after choosing this design: a built-in sheet by name, or a
// bitmap file. A sheet too small to use is ignored, as the window ignores it, and the start
// design stays.
struct Sheet {
  TBitmap tiles;
  int tileSize = 0;
};

void LoadSheet(const std::string& design, Sheet& sheet) {
  TBitmap start;
  start.LoadFromResourceName("YELLOMAP");
  AdoptTileSheet(start, sheet.tiles, sheet.tileSize);
  TBitmap chosen;
  if (IsBuiltInSheet(design)) {
    chosen.LoadFromResourceName(design);
  } else {
    chosen.LoadFromFile(design);
  }
  if (!AdoptTileSheet(chosen, sheet.tiles, sheet.tileSize)) {
    std::fprintf(stderr, "korvane-maze: %s is too small to be a design; YELLOMAP is used\n",
                 design.c_str());
  }
}

int ExportDesign(const MazeOptions& options) {
  if (!IsBuiltInSheet(options.exportDesign)) {
    std::string names;
    for (const char* name : kBuiltInSheets) names += std::string(" ") + name;
    std::fprintf(stderr, "korvane-maze: no built-in design %s (there are%s)\n",
                 options.exportDesign.c_str(), names.c_str());
    return 1;
  }
  TBitmap sheet;
  sheet.LoadFromResourceName(options.exportDesign);
  sheet.SaveToFile(options.exportFile);
  return 0;
}

int Run(const MazeOptions& options) {
  if (!options.exportDesign.empty()) return ExportDesign(options);
  const int64_t columns = std::max(options.columns, kMinMazeSide);
  const int64_t rows = std::max(options.rows, kMinMazeSide);
  if (!MazeSizeAllowed(columns, rows)) {
    std::fprintf(stderr, "korvane-maze: %lld x %lld cells is too large (at most %lld cells)\n",
                 static_cast<long long>(columns), static_cast<long long>(rows),
                 static_cast<long long>(kMaxMazeCells));
    return 1;
  }
  // The design is read first, so that a refused file stops before any output.
  std::unique_ptr<Sheet> sheet;
  if (!options.picture.empty()) {
    sheet = std::make_unique<Sheet>();
    LoadSheet(options.design, *sheet);
  }
  quarn maze(options.columns, options.rows);
  for (int i = 0; i < options.count; ++i) {
    if (i > 0) {
      maze.state = StateReset;  // as the New command restarts the grid
      std::printf("\n");
    }
    Build(maze, options.trace);
    if (options.solve) maze.Solve();
    PrintMaze(maze);
  }
  if (sheet) MakeMazePicture(maze, sheet->tiles, sheet->tileSize)->SaveToFile(options.picture);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseMazeOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "korvane-maze: %s\n%s", parsed.error.c_str(), kMazeUsage);
    return 2;
  }
  try {
    return Run(*parsed.options);
  } catch (const Exception& e) {
    std::fprintf(stderr, "korvane-maze: %s\n", e.Message().c_str());
    return 1;
  }
}
