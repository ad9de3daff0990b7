// SPDX-License-Identifier: MIT
// The entry: --help and --version answered without a window; otherwise the application with its
// title and main window, and the last guard for exceptions raised outside the event loop's own
// handling. The exit code is 0, or 1 when there is no display to open the window on.
#include <cstdio>
#include <cstring>

#include "base/exception.h"
#include "toolkit/application.h"
#include "toolkit/frame_memory.h"
#include "ui/korvane.h"

namespace {

const char kUsage[] =
    "usage: korvane [--help | --version]\n"
    "\n"
    "Opens the maze window 迷路 and fills it with a perfect maze; the menus and keys are\n"
    "described in korvane(1). Other arguments are ignored.\n"
    "\n"
    "  --help     show this help\n"
    "  --version  show the version\n";

// The text --help or --version asks for, or null: the first of them on the command line wins.
const char* CommandLineAnswer(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) return kUsage;
    if (std::strcmp(argv[i], "--version") == 0) return "korvane " KORVANE_VERSION "\n";
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* answer = CommandLineAnswer(argc, argv)) {
    if (std::fputs(answer, stdout) == EOF || std::fflush(stdout) == EOF) {
      std::perror("korvane: standard output");
      return 1;
    }
    return 0;
  }
  // Every redraw makes a maze picture and a board of the window's size and frees the last ones.
  // glibc hands blocks of 32 MiB and more straight back to the system, so on large screens each
  // redraw would fault its frames in afresh, which cost ten times the drawing; kept, they are
  // reused, and ShowMaze gives the memory back when the window shrinks to a small size again.
  // The figures are in docs/performance.md ("What the user waits for").
  KeepMemoryForLargeFrames();
  try {
    Application->Initialize();
    Application->SetTitle("迷路");
    Application->CreateForm(Korvane);
    Application->Run();
  } catch (const ENoDisplay& e) {
    std::fprintf(stderr, "korvane: %s\n", e.what());
    return 1;
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
