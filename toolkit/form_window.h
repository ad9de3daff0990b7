// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QWidget>

// The Qt windows behind a form. They pass what happens to them on to the form through
// WindowEvents; nothing that the form throws goes back into Qt's event loop.

// What a form's window reports to its form.
class WindowEvents {
 public:
  virtual void ClientResized(const QSize& size) = 0;
  virtual void Shown() = 0;
  virtual void StateChanged(Qt::WindowStates oldState) = 0;
  virtual void FrameChanged() = 0;
  // The window moved to a screen of another scale, or its screen's scale changed.
  virtual void ScaleChanged() = 0;
  virtual bool CloseRequested(bool spontaneous) = 0;
  // A key no widget of the window took; true when the form used it.
  virtual bool KeyPressed(const QKeyEvent& event) = 0;
  // The window stopped being the active one, or became it again.
  virtual void Deactivated() = 0;
  virtual void Activated() = 0;

 protected:
  ~WindowEvents() = default;
};

// The client area: everything below the menu bar, holding the controls.
class ClientWidget : public QWidget {
 public:
  explicit ClientWidget(WindowEvents* events) : events_(events) {}
  // The form is going: report nothing more.
  void Detach() { events_ = nullptr; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  WindowEvents* events_;
};

// The top-level window: frame, menu bar and the client area.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(WindowEvents* events) : events_(events) {}
  // The form is going: report nothing more.
  void Detach() { events_ = nullptr; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  WindowEvents* events_;
};
