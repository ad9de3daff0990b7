// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "base/exception.h"
#include "model/size_warnings.h"
#include "toolkit/busy_cursor.h"
#include "window_fixture.h"

namespace {

constexpr int kTile = 10;  // BLACKMAP, chosen with N01
// Boards of 400 x 330 and 400 x 320 cells, a little above and below the size from which a maze
// counts as large; a column more or less keeps them so.
constexpr int kColumns = 400, kLargeRows = 330, kSmallRows = 320;
static_assert(TKorvane::IsLargeMaze(kColumns - 1, kLargeRows));
static_assert(!TKorvane::IsLargeMaze(kColumns + 1, kSmallRows));

class BusyCursorTest : public WindowTest {
 protected:
  // The window with 10-pixel tiles on a board of columns x rows cells, and every change of the
  // board picture and of the clipboard noting whether the busy cursor is shown at that moment.
  void OpenWithBoard(int columns, int rows) {
    Open();
    Choose("N01");
    window->Board->SetBounds(0, 0, columns * kTile, rows * kTile);
    Choose("N01");
    TBitmap* board = window->Board->Picture();
    board->OnChange = [this, repaint = board->OnChange] {
      busyWhileDrawing.push_back(TBusyCursor::Shown());
      if (repaint) repaint();
    };
    clipboardWatch = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                      [this] { busyWhileDrawing.push_back(TBusyCursor::Shown()); });
  }

  void TearDown() override {
    QObject::disconnect(clipboardWatch);
    WindowTest::TearDown();
  }

  std::vector<bool> busyWhileDrawing;
  QMetaObject::Connection clipboardWatch;
};

struct Command {
  const char* name;
  std::function<void(TKorvane&)> run;
};

const Command kCommands[] = {
    {"New", [](TKorvane& w) { w.MainMenu1->Find("N1")->Click(); }},
    {"Make slowly", [](TKorvane& w) { w.MainMenu1->Find("S1")->Click(); }},
    {"a slow-build tick", [](TKorvane& w) { w.Timer1->Tick(); }},
    {"Answer",
     [](TKorvane& w) {
       w.MainMenu1->Find("N1")->Click();
       w.MainMenu1->Find("A1")->Click();
     }},
    {"Copy", [](TKorvane& w) { w.MainMenu1->Find("C1")->Click(); }},
    {"a resize that makes a new maze",
     [](TKorvane& w) {
       w.Board->SetBounds(0, 0, w.Board->Width() + kTile, w.Board->Height());
       w.MakeMaze(nullptr);
     }},
    {"a resize that only redraws",
     [](TKorvane& w) {
       w.Board->SetBounds(0, 0, w.Board->Width() + 3, w.Board->Height());
       w.MakeMaze(nullptr);
     }},
};

}  // namespace

TEST_F(BusyCursorTest, CommandsOnALargeMazeShowTheBusyCursorUntilTheyEnd) {
  OpenWithBoard(kColumns, kLargeRows);
  ASSERT_EQ(Maze().width, kColumns);
  for (const Command& command : kCommands) {
    busyWhileDrawing.clear();
    command.run(*window);
    ASSERT_FALSE(busyWhileDrawing.empty()) << command.name << " drew nothing";
    for (bool busy : busyWhileDrawing) EXPECT_TRUE(busy) << command.name;
    EXPECT_FALSE(TBusyCursor::Shown()) << "after " << command.name;
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(BusyCursorTest, CommandsOnASmallMazeKeepTheCursor) {
  OpenWithBoard(kColumns, kSmallRows);
  for (const Command& command : kCommands) {
    busyWhileDrawing.clear();
    command.run(*window);
    ASSERT_FALSE(busyWhileDrawing.empty()) << command.name << " drew nothing";
    for (bool busy : busyWhileDrawing) EXPECT_FALSE(busy) << command.name;
  }
}

// A command that throws half-way: the size warning of a large board with too few rows is
// answered with an exception, which leaves MakeMaze and is shown by the handler guard.
TEST_F(BusyCursorTest, ACommandThatThrowsStillRestoresTheCursor) {
  Open();
  Choose("N01");
  const int columns = static_cast<int>(TKorvane::kLargeMazeCells / 4) + 1;  // large at 4 rows
  window->Board->SetBounds(0, 0, columns * kTile, 4 * kTile);
  boxes.clear();
  std::vector<bool> busyAtBox;
  onBox = [&](const ModalBox& box) {
    busyAtBox.push_back(TBusyCursor::Shown());
    if (box.text == kHeightTooSmallWarning) throw Exception("答えの代わりに例外");
  };
  Choose("N01");
  ASSERT_EQ(BoxTexts(), (std::vector<std::string>{kHeightTooSmallWarning, "答えの代わりに例外"}));
  EXPECT_EQ(busyAtBox, (std::vector<bool>{true, false}))
      << "busy while the maze was being made, restored before the exception was shown";
  EXPECT_FALSE(TBusyCursor::Shown());
  EXPECT_EQ(window->Maze(), nullptr);
}

TEST_F(BusyCursorTest, ARefusedBoardShowsItsMessageWithTheCursorRestored) {
  Open();
  Choose("N01");
  window->Board->SetBounds(0, 0, 1025 * kTile, 1024 * kTile);  // one column above the cap
  boxes.clear();
  std::vector<bool> busyAtBox;
  onBox = [&](const ModalBox&) { busyAtBox.push_back(TBusyCursor::Shown()); };
  Choose("N01");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"ウィンドウが大きすぎて迷路を作れません。"}));
  EXPECT_EQ(busyAtBox, (std::vector<bool>{false}));
  EXPECT_FALSE(TBusyCursor::Shown());
}
