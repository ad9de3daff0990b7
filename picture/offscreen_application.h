// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

class QGuiApplication;

// Where a program without windows sends a message line (its main's message function, which
// puts the program's name in front).
using MessageFunction = void (*)(const std::string& message);

// Qt's own messages from now on go to `say` instead of standard error: errors and fatal errors
// with their text, line by line; warnings and debug output are dropped (a missing runtime folder,
// say, is not the reader's business: what matters reaches the caller as an Exception).
void RouteQtMessages(MessageFunction say);

// The Qt Gui application object of a program without windows, on the offscreen platform, so
// that it needs no display: fonts, and so books, need one. Before Qt reads fonts, fontconfig
// reads its configuration here and what it says about it goes to `say`, not to standard error.
class OffscreenApplication {
 public:
  OffscreenApplication(const std::string& name, MessageFunction say);
  ~OffscreenApplication();
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

 private:
  std::vector<std::string> arguments_;  // Qt keeps argc and argv for the application's life
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<QGuiApplication> application_;
};
