// SPDX-License-Identifier: MIT
// korvane-maze: builds the mazes the window would build for the same sizes and commands, from
// the program's start state of the random source, prints their cell codes, and draws their
// pictures and puzzle books.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/message_dlg.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "model/size_policy.h"
#include "picture/output_file.h"
#include "picture/picture_sheet.h"
#include "picture/picture_size.h"
#include "picture/puzzle_book.h"
#include "picture/tile_sheet.h"
#include "toolkit/graphics.h"
#include "tools/maze_options.h"

namespace {

void Say(const std::string& message) {
  std::fprintf(stderr, "korvane-maze: %s\n", message.c_str());
}

// Standard output, whose failures (a full disk, a closed pipe) end the run with their reason.
void Print(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) == EOF) {
    throw Exception(std::string("write error on standard output: ") + std::strerror(errno));
  }
}

void FlushOutput() {
  if (std::fflush(stdout) != 0) {
    throw Exception(std::string("write error on standard output: ") + std::strerror(errno));
  }
}

void PrintMaze(const quarn& maze) {
  std::string text;
  for (int32_t y = 0; y < maze.height; ++y) {
    for (int32_t x = 0; x < maze.width; ++x) {
      if (x) text += ' ';
      text += std::to_string(maze.Get(x, y));
    }
    text += '\n';
  }
  Print(text);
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
    Print(line + "\n");
  }
}

std::string BuiltInNames() {
  std::string names;
  for (const char* name : kBuiltInSheets) names += std::string(names.empty() ? "" : ", ") + name;
  return names;
}

// The sheet the window would use after choosing this design: a built-in sheet by name, or a
// bitmap file. The window ignores a sheet too small to use; here the user named it, so it is
// refused.
struct Sheet {
  TBitmap tiles;
  int tileSize = 0;
};

void LoadSheet(const std::string& design, Sheet& sheet) {
  TBitmap chosen;
  if (IsBuiltInSheet(design)) {
    chosen.LoadFromResourceName(design);
  } else if (std::error_code error; std::filesystem::symlink_status(design, error).type() !=
                                    std::filesystem::file_type::not_found) {
    chosen.LoadFromFile(design);  // a dangling link too, for the loader to name the reason
  } else {
    throw Exception("no design " + design + ": choose one of " + BuiltInNames() +
                    ", or a .bmp file");
  }
  if (!AdoptTileSheet(chosen, sheet.tiles, sheet.tileSize)) {
    throw Exception(design + " is too small to be a design: " + std::to_string(chosen.Height()) +
                    " pixels high, and a design is at least 20 (ten tiles of 2 pixels)");
  }
}

int ExportDesign(const MazeOptions& options) {
  if (!IsBuiltInSheet(options.exportDesign)) {
    throw Exception("no built-in design " + options.exportDesign + " (there are " + BuiltInNames() +
                    ")");
  }
  CheckOutputFile(options.exportFile, {".bmp", ".png"});
  Sheet sheet;
  LoadSheet(options.exportDesign, sheet);
  PictureSheet(sheet.tiles, sheet.tileSize).WriteSheet(options.exportFile);
  return 0;
}

int BuildMazes(const MazeOptions& options) {
  // Everything that can be refused is refused before the first step: the design, where the
  // files go, and the size of their pictures.
  Sheet sheet;
  LoadSheet(options.design, sheet);
  if (!options.picture.empty()) CheckOutputFile(options.picture, {".png", ".bmp"});
  if (!options.book.empty()) CheckOutputFile(options.book, {".pdf"});
  std::unique_ptr<PictureSheet> pictures;
  std::unique_ptr<PuzzleBook> book;
  if (!options.picture.empty() || !options.book.empty()) {
    const int64_t columns = std::max(options.columns, kMinMazeSide);
    const int64_t rows = std::max(options.rows, kMinMazeSide);
    const int64_t n = sheet.tileSize;
    if (!PictureSizeAllowed(columns, rows, n)) {
      throw Exception("a picture of " + std::to_string(columns * n) + " x " +
                      std::to_string(rows * n) + " pixels is too large: at most " +
                      std::to_string(kMaxPicturePixels) + " pixels");
    }
    pictures = std::make_unique<PictureSheet>(sheet.tiles, sheet.tileSize);
  }
  if (!options.book.empty()) {
    book = std::make_unique<PuzzleBook>(options.book, options.letter ? Paper::Letter : Paper::A4,
                                        *pictures, options.columns, options.rows);
  }

  quarn maze(options.columns, options.rows);
  for (int i = 0; i < options.count; ++i) {
    if (i > 0) maze.state = StateReset;  // as the New command restarts the grid
    if (book) {
      Build(maze, false);
      book->AddPuzzle(maze);
      maze.Solve();
      book->AddAnswer(maze);
      continue;
    }
    if (i > 0) Print("\n");
    Build(maze, options.trace);
    if (options.solve) maze.Solve();
    PrintMaze(maze);
  }
  if (book) book->Finish();
  if (!options.picture.empty()) pictures->WritePicture(maze, options.picture);
  return 0;
}

int Run(const MazeOptions& options) {
  switch (options.action) {
    case MazeOptions::Action::Help:
      Print(kMazeHelp);
      return 0;
    case MazeOptions::Action::Version:
      Print("korvane-maze " KORVANE_VERSION "\n");
      return 0;
    case MazeOptions::Action::ExportDesign:
      return ExportDesign(options);
    case MazeOptions::Action::Mazes:
      break;
  }
  return BuildMazes(options);
}

}  // namespace

int main(int argc, char** argv) {
  // The maze's size warnings, in their own words after the program's name.
  SetMessageDlgPresenter([](const MessageDlgRequest& request) {
    Say(request.text);
    return static_cast<int>(mrOk);
  });
  const ParsedOptions parsed = ParseMazeOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    Say(parsed.error + " (korvane-maze --help shows the usage)");
    return 2;
  }
  try {
    const int status = Run(*parsed.options);
    FlushOutput();
    return status;
  } catch (const Exception& e) {
    Say(e.Message());
  } catch (const std::bad_alloc&) {
    Say(EOutOfMemory().Message());
  }
  return 1;
}
