// SPDX-License-Identifier: MIT
// Qt's own messages in a program without windows: errors reach its message function, the rest
// is dropped, and none reaches standard error by itself.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <string>
#include <vector>

#include "picture/offscreen_application.h"

namespace {

std::vector<std::string> said;
void Record(const std::string& message) { said.push_back(message); }

}  // namespace

TEST(QtMessagesTest, ErrorsReachTheMessageFunctionAndTheRestIsDropped) {
  said.clear();
  RouteQtMessages(Record);
  qDebug("a debug line");
  qInfo("an info line");
  qWarning("a warning");
  qCritical("an error of Qt's");
  qInstallMessageHandler(nullptr);
  EXPECT_EQ(said, std::vector<std::string>{"an error of Qt's"});
}
