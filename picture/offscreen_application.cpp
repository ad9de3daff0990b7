// SPDX-License-Identifier: MIT
#include "picture/offscreen_application.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <sstream>

namespace {

MessageFunction qtSay = nullptr;

// Each line of `text` that is not empty, to `say`.
void SayLines(MessageFunction say, const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) say(line);
  }
}

void QtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && qtSay) {
    SayLines(qtSay, message.toStdString());
  }
}

// Runs `work` with standard error caught in a temporary file, then hands each line it wrote to
// `say`. fontconfig prints its complaints about its configuration straight to standard error.
template <typename Work>
void WithStandardErrorTo(MessageFunction say, Work work) {
  std::fflush(stderr);
  FILE* caught = std::tmpfile();
  const int saved = caught ? dup(STDERR_FILENO) : -1;
  if (saved < 0 || dup2(fileno(caught), STDERR_FILENO) < 0) {
    if (saved >= 0) close(saved);
    if (caught) std::fclose(caught);
    work();  // no file to catch it in: fontconfig speaks for itself
    return;
  }
  work();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::rewind(caught);
  std::string text;
  for (int c; (c = std::fgetc(caught)) != EOF;) text += static_cast<char>(c);
  std::fclose(caught);
  SayLines(say, text);
}

}  // namespace

void RouteQtMessages(MessageFunction say) {
  qtSay = say;
  qInstallMessageHandler(QtMessage);
}

OffscreenApplication::OffscreenApplication(const std::string& name, MessageFunction say)
    : arguments_{name, "-platform", "offscreen"} {
  // Qt finds fontconfig's configuration loaded and uses it.
  WithStandardErrorTo(say, [] { FcInit(); });
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  argc_ = static_cast<int>(arguments_.size());
  application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

OffscreenApplication::~OffscreenApplication() = default;
