// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "print/print_window.h"

// A window on settings of its own, in a folder that goes with the test.
class PrintWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    store = std::make_unique<QSettings>(folder.filePath("print.ini"), QSettings::IniFormat);
  }
  PrintWindow& Window() {
    if (!window) window = std::make_unique<PrintWindow>(*store);
    return *window;
  }
  // Runs the event loop until `done` holds; fails the test when it never does (a hang, not a
  // measure of speed: the deadline is far beyond any normal run).
  static void WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(120000);
    while (!done()) {
      ASSERT_FALSE(deadline.hasExpired()) << "the window never got there";
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
  }
  void WaitForPreview() {
    WaitFor([this] { return Window().PreviewReady(); });
  }

  QTemporaryDir folder;
  std::unique_ptr<QSettings> store;
  std::unique_ptr<PrintWindow> window;
};
