// SPDX-License-Identifier: MIT
#include "dispatch.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

namespace {

void WriteToStandardError(const Exception& e);

// Made once and never destroyed: forms and the application object, statics themselves, still
// reach it while the program's statics are being destroyed.
struct DispatchState {
  int modalDepth = 0;
  std::vector<ModalEndedListener*> modalEndedListeners;
  ExceptionDisplay display = WriteToStandardError;
  std::string title;
  QPointer<QWidget> mainWindow;
  // Made ahead: reporting that memory has run out must not need memory.
  EOutOfMemory outOfMemory;
};

DispatchState& State() {
  static DispatchState* state = new DispatchState;
  return *state;
}

void WriteToStandardError(const Exception& e) {
  std::fprintf(stderr, "%s: %s\n", State().title.c_str(), e.Message().c_str());
}

// Reports a message made now, or that memory has run out when even the message cannot be made.
void ReportMessage(const char* text) noexcept {
  try {
    ReportException(Exception(text));
  } catch (...) {
    ReportException(State().outOfMemory);
  }
}

}  // namespace

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  try {
    // A copy: the handler may replace the very event it runs from.
    TNotifyEvent call = handler;
    call(sender);
  } catch (const Exception& e) {
    ReportException(e);
  } catch (const std::bad_alloc&) {
    ReportException(State().outOfMemory);
  } catch (const std::exception& e) {
    ReportMessage(e.what());
  } catch (...) {
    ReportMessage("");
  }
}

bool CommandsAccepted() { return !ModalRunning(); }

void DispatchCommand(const TNotifyEvent& handler, TObject* sender) {
  if (CommandsAccepted()) DispatchEvent(handler, sender);
}

void ReportException(const Exception& e) noexcept {
  try {
    // A copy, so that a display may replace itself while it runs.
    ExceptionDisplay display = State().display;
    display(e);
  } catch (...) {
    // The display itself failed (no memory, a broken presenter): nothing is left to show it.
    std::fputs("korvane: an exception could not be shown\n", stderr);
  }
}

ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display) {
  if (!display) display = WriteToStandardError;
  return std::exchange(State().display, std::move(display));
}

ModalScope::ModalScope() { ++State().modalDepth; }

ModalScope::~ModalScope() {
  if (--State().modalDepth != 0) return;
  // By index: a listener may be added or removed while the others are told.
  auto& listeners = State().modalEndedListeners;
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->onEnded_();
}

bool ModalRunning() { return State().modalDepth > 0; }

ModalEndedListener::ModalEndedListener(std::function<void()> onEnded)
    : onEnded_(std::move(onEnded)) {
  State().modalEndedListeners.push_back(this);
}

ModalEndedListener::~ModalEndedListener() { std::erase(State().modalEndedListeners, this); }

const std::string& ApplicationTitle() { return State().title; }

void SetApplicationTitle(const std::string& title) { State().title = title; }

QWidget* MainWindow() { return State().mainWindow.data(); }

void SetMainWindow(QWidget* window) { State().mainWindow = window; }

QWidget* ModalParent() {
  if (!qApp) return nullptr;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return MainWindow();
}
