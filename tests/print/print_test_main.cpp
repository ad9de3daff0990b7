// SPDX-License-Identifier: MIT
// The main of 迷路プリント's window tests: a Qt Widgets application, offscreen unless a platform
// is chosen, with the settings kept in a folder of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "base/message_dlg.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  SetMessageDlgPresenter([](const MessageDlgRequest&) { return static_cast<int>(mrOk); });
  return RUN_ALL_TESTS();
}
