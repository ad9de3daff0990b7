// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// The progress of long work on standard error, for a user who waits at a terminal: one line,
// "korvane-maze: writing the book 42%", redrawn in place and erased at the end. Nothing where
// standard error is not a terminal (a log, a pipe) or the work is estimated to be short.
class TerminalProgress {
 public:
  // `what` names the work; `estimatedSeconds` decides whether it is shown at all, so that the
  // same request always shows or never does.
  TerminalProgress(std::string what, double estimatedSeconds);
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  // `done` of `all`: redrawn when the whole percent changes.
  void Show(int64_t done, int64_t all);
  // The line erased, until the next Show (the destructor erases it too).
  void Erase();
  // The line of the progress shown now, if any, erased so that a message starts on a clean
  // line; it is drawn again at the next Show.
  static void EraseShown();

 private:
  std::string what_;
  bool shown_;
  int percent_ = -1;
};
