// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "base/exception.h"
#include "classes.h"

class QWidget;

// The ground every component stands on: the guard handlers run in, the modal state, and the
// windows and caption modal boxes belong to. Nothing here knows a component, a form or the
// application; the application fills in the title, the main window and the exception display.

// Runs a handler inside the guard: every exception that leaves it goes to the exception display
// (std::bad_alloc as EOutOfMemory, others with their text) and no further. An empty handler
// does nothing.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender);

// The one rule for commands: while a modal box or dialog runs, forms take no commands (menu
// items, their shortcuts, the close box). True when a command may run now.
bool CommandsAccepted();

// A command: runs the handler through the guard when commands are accepted, else drops it.
void DispatchCommand(const TNotifyEvent& handler, TObject* sender);

// Shows an exception with the installed display: the application's error box, standard error
// before an application installs one. Never throws.
void ReportException(const Exception& e) noexcept;

using ExceptionDisplay = std::function<void(const Exception&)>;
// Replaces the display and returns the previous one; an empty one restores standard error.
ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display);

// Marks a modal box or dialog as open for ModalRunning(). When the last one closes, every
// ModalEndedListener is told.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

// True while a modal box or dialog is open.
bool ModalRunning();

// Calls its function each time the last open modal box or dialog closes, for as long as it lives.
class ModalEndedListener {
 public:
  explicit ModalEndedListener(std::function<void()> onEnded);
  ~ModalEndedListener();
  ModalEndedListener(const ModalEndedListener&) = delete;
  ModalEndedListener& operator=(const ModalEndedListener&) = delete;

 private:
  friend class ModalScope;
  std::function<void()> onEnded_;
};

// The application's title: the caption of its modal boxes and of the help window.
const std::string& ApplicationTitle();
void SetApplicationTitle(const std::string& title);

// The main form's window (null when there is none or it is gone).
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

// The window a modal box or dialog belongs to: an open modal, else the main window.
QWidget* ModalParent();
