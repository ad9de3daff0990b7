// SPDX-License-Identifier: MIT
#include "form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

#include <cstdio>

namespace {

// Runs a Qt event override's work; nothing may leave it into Qt's event loop.
template <class F>
void Safely(F&& work) noexcept {
  // Every exception from work is caught and reported as one line on standard error, so a throwing
  // form handler never unwinds through Qt's event loop.
  try {
    work();
  } catch (...) {
    std::fputs("korvane: an error while handling a window event was dropped\n", stderr);
  }
}

}  // namespace

void ClientWidget::resizeEvent(QResizeEvent* event) {
  // The base handler runs first. After Detach, events_ is null and nothing is reported.
  QWidget::resizeEvent(event);
  if (events_) Safely([&] { events_->ClientResized(event->size()); });
}

bool FormWindow::event(QEvent* event) {
  // The base's result is returned unchanged, so the reports below never alter how Qt treats the
  // event.
  const bool handled = QMainWindow::event(event);
  // DevicePixelRatioChange exists only from Qt 6.6, so earlier builds detect a change of scale
  // only through a screen change.
  bool scaleChanged = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  scaleChanged = scaleChanged || event->type() == QEvent::DevicePixelRatioChange;
#endif
  if (events_ && scaleChanged) Safely([&] { events_->ScaleChanged(); });
  if (events_ && event->type() == QEvent::WindowDeactivate) Safely([&] { events_->Deactivated(); });
  if (events_ && event->type() == QEvent::WindowActivate) Safely([&] { events_->Activated(); });
  return handled;
}

void FormWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (events_) Safely([&] { events_->Shown(); });
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (events_ && event->type() == QEvent::WindowStateChange) {
    auto oldState = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    Safely([&] { events_->StateChanged(oldState); });
  }
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (events_) Safely([&] { events_->FrameChanged(); });
}

void FormWindow::closeEvent(QCloseEvent* event) {
  bool accept = true;
  // accept starts true, so the close goes ahead if the form throws, and always goes ahead when no
  // form is attached.
  if (events_) Safely([&] { accept = events_->CloseRequested(event->spontaneous()); });
  event->setAccepted(accept);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  bool used = false;
  if (events_) Safely([&] { used = events_->KeyPressed(*event); });
  // A key the form did not use goes to QMainWindow's own handler, as it would without this
  // override.
  if (used)
    event->accept();
  else
    QMainWindow::keyPressEvent(event);
}
