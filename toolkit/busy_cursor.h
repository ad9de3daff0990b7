// SPDX-License-Identifier: MIT
#pragma once

// The busy cursor over every window of the application while a long command runs: shown when a
// guard is made with show true, and the previous cursor back when that guard goes, however the
// command ends. Guards nest. Without a GUI application (korvane-maze) nothing is shown.
class TBusyCursor {
 public:
  explicit TBusyCursor(bool show = true);
  ~TBusyCursor();
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

  // True while the application shows the busy cursor.
  static bool Shown();

 private:
  bool shown_;
};
