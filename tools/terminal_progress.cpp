// SPDX-License-Identifier: MIT
#include "tools/terminal_progress.h"

#include <unistd.h>

#include <cstdio>

#include "tools/work_estimate.h"

TerminalProgress::TerminalProgress(std::string what, double estimatedSeconds)
    : what_(std::move(what)),
      shown_(estimatedSeconds > kProgressAfterSeconds && isatty(STDERR_FILENO)) {}

namespace {

TerminalProgress* shown = nullptr;  // the one whose line is on the terminal

}  // namespace

TerminalProgress::~TerminalProgress() { Erase(); }

void TerminalProgress::EraseShown() {
  if (shown) shown->Erase();
}

void TerminalProgress::Erase() {
  // What follows on the terminal starts on a clean line.
  if (percent_ >= 0) std::fputs("\r\033[K", stderr);
  percent_ = -1;
  if (shown == this) shown = nullptr;
}

void TerminalProgress::Show(int64_t done, int64_t all) {
  if (!shown_ || all <= 0) return;
  const int percent = static_cast<int>(done * 100 / all);
  if (percent == percent_) return;
  percent_ = percent;
  shown = this;
  std::fprintf(stderr, "\rkorvane-maze: %s %d%%", what_.c_str(), percent);
  std::fflush(stderr);
}
