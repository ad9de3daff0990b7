// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exception.h"
#include "base/message_dlg.h"
#include "model/quarn.h"
#include "model/size_warnings.h"

namespace {

// Records the messages the grid shows instead of showing them.
class RecordedMessages {
 public:
  // The constructor installs a presenter that records each request and answers mrOk, keeping the
  // presenter it replaced.
  RecordedMessages()
      : previous_(SetMessageDlgPresenter([this](const MessageDlgRequest& r) {
          requests.push_back(r);
          return static_cast<int>(mrOk);
        })) {}
  // The replaced presenter is put back, so each case records only its own messages.
  ~RecordedMessages() { SetMessageDlgPresenter(previous_); }
  std::vector<MessageDlgRequest> requests;

 private:
  MessageDlgPresenter previous_;
};

}  // namespace

TEST(Quarn, TooSmallSizesWarnWidthFirstAndBecomeFive) {
  struct Case {
    int w, h;
    std::vector<std::string> messages;
    int width, height;
  };
  // A side below 6 warns and becomes 5, so 5 itself warns; warnings come width first.
  const Case cases[] = {
      {3, 10, {kWidthTooSmallWarning}, 5, 10},
      {5, 5, {kWidthTooSmallWarning, kHeightTooSmallWarning}, 5, 5},
      {6, 6, {}, 6, 6},
      {0, -3, {kWidthTooSmallWarning, kHeightTooSmallWarning}, 5, 5},
      {40, 5, {kHeightTooSmallWarning}, 40, 5},
  };
  for (const Case& c : cases) {
    RecordedMessages recorded;
    quarn maze(c.w, c.h);
    std::vector<std::string> texts;
    for (const auto& r : recorded.requests) {
      texts.push_back(r.text);
      EXPECT_EQ(r.type, mtCustom);
      EXPECT_EQ(r.buttons, mbOK);
      EXPECT_EQ(r.helpContext, 0);
    }
    EXPECT_EQ(texts, c.messages) << c.w << "x" << c.h;
    EXPECT_EQ(maze.width, c.width);
    EXPECT_EQ(maze.height, c.height);
    EXPECT_EQ(maze.state, StateReset);
    EXPECT_EQ(maze.work, nullptr);
  }
}

TEST(Quarn, GetAndSetInsideAndOutside) {
  quarn maze(7, 6);
  // Any code from 1 to 60 is stored as given, not checked against the code table.
  for (int code = 1; code <= 60; ++code) {
    maze.Set(6, 5, static_cast<int8_t>(code));
    EXPECT_EQ(maze.Get(6, 5), code);
  }
  maze.Set(0, 0, 9);
  // Set outside the grid is ignored and Get there returns 0, even far outside; the cells set
  // inside keep their codes.
  for (auto [x, y] : {std::pair{-1, 0}, {7, 0}, {0, -1}, {0, 6}, {-100000, 3}}) {
    maze.Set(x, y, 14);
    EXPECT_EQ(maze.Get(x, y), 0);
  }
  EXPECT_EQ(maze.Get(0, 0), 9);
  EXPECT_EQ(maze.Get(6, 5), 60);
}

TEST(Quarn, AccessWithoutCellsIsAnInternalError) {
  quarn maze(6, 6);
  int8_t** cells = maze.cells;
  maze.cells = nullptr;
  EXPECT_THROW(maze.Get(1, 1), Exception);
  EXPECT_THROW(maze.Set(1, 1, 2), Exception);
  // The cells pointer is restored before the grid is destroyed.
  maze.cells = cells;
}
