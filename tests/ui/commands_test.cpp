// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <functional>
#include <string>
#include <vector>

#include "base/built_in_designs.h"
#include "model/new_maze.h"
#include "model/random_source.h"
#include "model/size_policy.h"
#include "model/size_warnings.h"
#include "tests/quiet_messages.h"
#include "window_fixture.h"

// The tests open the window and act on it through the fixture's Open, Choose and Resize, and read
// the message boxes and the help and dialog requests it records.
class CommandsTest : public WindowTest {};

namespace {

// The mazes korvane-maze builds for the same sizes: `count` builds on one grid from the start
// state of the random source, optionally solved. Leaves the random source at its start state.
Codes ToolMaze(int columns, int rows, int count = 1, bool solve = false) {
  // The window's first maze also comes from the start state, so a test calls this before Open and
  // the reset afterwards leaves the source where the window will begin.
  ResetRandomSource();
  const QuietMessages quiet;
  quarn maze(columns, rows);
  // Each build reuses the same grid, so a count of 2 gives the maze that New makes after the one
  // shown on opening.
  for (int i = 0; i < count; ++i) BuildNewMaze(maze);
  if (solve) maze.Solve();
  ResetRandomSource();
  return CodesOf(maze);
}

}  // namespace

TEST_F(CommandsTest, FirstMazeAtTheDesignSizeMatchesTheTool) {
  const Codes expected = ToolMaze(34, 20);
  Open();
  EXPECT_EQ(window->Caption(), "迷路");
  // With 20-pixel tiles the board gives 688 / 20 = 34 columns and 406 / 20 = 20 rows, the sizes
  // passed to ToolMaze.
  EXPECT_EQ(window->Board->Width(), 688);
  EXPECT_EQ(window->Board->Height(), 406);
  EXPECT_EQ(window->TileSize(), 20);
  ASSERT_NE(window->Maze(), nullptr);
  EXPECT_EQ(Maze().width, 34);
  EXPECT_EQ(Maze().height, 20);
  EXPECT_EQ(CodesOf(Maze()), expected);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CommandsTest, SameCommandsGiveTheToolsMazes) {
  // Opening builds the first maze and New the second; Answer then solves it, so the tool builds
  // twice and solves.
  const Codes second = ToolMaze(34, 20, 2, true);
  Open();
  Choose("N1");  // New
  Choose("A1");  // Answer
  EXPECT_EQ(CodesOf(Maze()), second);
}

TEST_F(CommandsTest, ResizeKeepingTheCountsKeepsMarksAndProgress) {
  Open();
  Choose("A1");
  const quarn* before = window->Maze();
  const Codes marked = CodesOf(Maze());
  // 698 / 20 = 34 and 419 / 20 = 20, so the counts stay and the same maze object is only redrawn,
  // its route marks kept.
  Resize(698, 439);  // board 698 x 419: still 34 x 20
  EXPECT_EQ(window->Maze(), before);
  EXPECT_EQ(CodesOf(Maze()), marked);
  EXPECT_EQ(window->Board->Picture()->Width(), 698) << "redrawn at the new size";

  // A slow build in progress also survives a resize that keeps the counts: its cells, its state
  // and the running timer stay as they were.
  Choose("S1");
  window->Timer1->Tick();
  window->Timer1->Tick();
  const Codes partial = CodesOf(Maze());
  const int state = Maze().state;
  Resize(690, 430);
  EXPECT_EQ(window->Maze(), before);
  EXPECT_EQ(CodesOf(Maze()), partial);
  EXPECT_EQ(Maze().state, state);
  EXPECT_TRUE(window->Timer1->Enabled());
}

TEST_F(CommandsTest, ResizeChangingACountMakesANewMaze) {
  Open();
  Choose("A1");
  // 760 / 20 = 38 columns instead of 34, so a whole new maze is built, finished and without the
  // answer shown before.
  Resize(760, 426);  // 38 columns
  EXPECT_EQ(Maze().width, 38);
  EXPECT_EQ(Maze().height, 20);
  EXPECT_EQ(Maze().state, StateDone);
  EXPECT_LT(Maze().Get(0, 0), 24) << "no route marks on the new maze";
}

TEST_F(CommandsTest, MinimisingKeepsTheMaze) {
  Open();
  const quarn* before = window->Maze();
  const Codes codes = CodesOf(Maze());
  // Processing messages after each change lets the window react to them; going through the
  // minimised state must not count as a change of counts.
  window->SetWindowState(wsMinimized);
  Application->ProcessMessages();
  window->SetWindowState(wsNormal);
  Application->ProcessMessages();
  EXPECT_EQ(window->Maze(), before);
  EXPECT_EQ(CodesOf(Maze()), codes);
}

TEST_F(CommandsTest, EachDesignFitsItsTilesToTheWindow) {
  // The board at the window's first size: 688 x 406 pixels (the BLACKMAP maze is 68 x 40, the
  // GREENMAP maze 17 x 10).
  constexpr int kBoardWidth = 688, kBoardHeight = 406;
  Open();
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    Choose(design.menuItem);
    EXPECT_EQ(window->TileSize(), design.tileSize) << design.menuItem;
    // Integer division drops leftover pixels: the 40-pixel GREENMAP gives 688 / 40 = 17 and 406 /
    // 40 = 10.
    EXPECT_EQ(Maze().width, kBoardWidth / design.tileSize) << design.menuItem;
    EXPECT_EQ(Maze().height, kBoardHeight / design.tileSize) << design.menuItem;
    EXPECT_EQ(Maze().state, StateDone);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CommandsTest, ChoosingTheDesignInUseKeepsTheMaze) {
  Open();
  Choose("A1");
  const quarn* before = window->Maze();
  const Codes marked = CodesOf(Maze());
  // Choosing this design again, as the one in use, changes neither the tile nor the counts, so the
  // answered maze is kept.
  Choose("N11");
  EXPECT_EQ(window->Maze(), before);
  EXPECT_EQ(CodesOf(Maze()), marked);
}

TEST_F(CommandsTest, TooSmallCountsWarnOnEveryResize) {
  Open();
  Choose("N12");  // 40-pixel tiles
  boxes.clear();
  Resize(150, 150);  // the smallest window: both counts at most 5
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kWidthTooSmallWarning, kHeightTooSmallWarning}));
  for (const auto& box : boxes) {
    EXPECT_EQ(box.caption, "迷路");
    EXPECT_EQ(box.kind, ModalBoxKind::Custom);
  }
  // Counts below 5 are raised to 5 after the warnings.
  EXPECT_EQ(Maze().width, 5);
  EXPECT_EQ(Maze().height, 5);
  boxes.clear();
  // The maze already holds 5 x 5 while the board still gives counts below 5, so the counts never
  // match and choosing again rebuilds and warns again.
  Choose("N12");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kWidthTooSmallWarning, kHeightTooSmallWarning}))
      << "a count below 5 never matches";
}

TEST_F(CommandsTest, ACountOfExactlyFiveWarnsOnce) {
  Open();
  Choose("N12");
  boxes.clear();
  // 220 / 40 = 5 and 300 / 40 = 7: only the width sits at the limit of 5, so only its warning is
  // shown.
  Resize(220, 320);  // board 220 x 300: 5 x 7
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kWidthTooSmallWarning}));
  EXPECT_EQ(Maze().width, 5);
  boxes.clear();
  const quarn* before = window->Maze();
  // 230 / 40 is still 5, so the counts match the maze, which is kept without a warning.
  Resize(230, 320);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(window->Maze(), before);
}

TEST_F(CommandsTest, ABoardTooLargeForAMazeIsRefusedAndKeepsTheMaze) {
  Open();
  Choose("N01");  // 10-pixel tiles
  const quarn* before = window->Maze();
  const Codes codes = CodesOf(Maze());
  boxes.clear();
  const int side = 1024;  // side x side cells is the largest maze
  static_assert(int64_t{side} * side == kMaxMazeCells);
  window->Board->SetBounds(0, 0, 10 * (side + 1), 10 * side);  // one column too many
  // Choosing the design makes the window work out its counts again from the board set above: 1025
  // x 1024 cells is one column past the cap.
  Choose("N01");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "ウィンドウが大きすぎて迷路を作れません。");
  EXPECT_EQ(window->Maze(), before);
  EXPECT_EQ(CodesOf(Maze()), codes);
}

TEST_F(CommandsTest, AnswerWaitsForTheSlowBuild) {
  Open();
  Choose("S1");
  window->Timer1->Tick();
  const Codes partial = CodesOf(Maze());
  Choose("A1");
  // Answer is ignored while the timer is building the maze.
  EXPECT_EQ(CodesOf(Maze()), partial) << "Answer does nothing during a slow build";
  while (window->Timer1->Enabled()) window->Timer1->Tick();
  Choose("A1");
  // After the build Answer marks the route: the test reads a code of 48 or more at the corner as
  // marked.
  EXPECT_GE(Maze().Get(0, 0), 48) << "the route is marked after the build";
  const Codes marked = CodesOf(Maze());
  Choose("A1");
  EXPECT_EQ(CodesOf(Maze()), marked);
}

TEST_F(CommandsTest, SlowBuildStepsOncePerTickAndStopsAfterTheLast) {
  Open();
  Choose("S1");
  EXPECT_TRUE(window->Timer1->Enabled());
  EXPECT_EQ(Maze().state, StateGrow);
  for (int y = 0; y < Maze().height; ++y)
    for (int x = 0; x < Maze().width; ++x) ASSERT_EQ(Maze().Get(x, y), CellUnvisited);
  int ticks = 0;
  while (Maze().state != StateDone) {
    window->Timer1->Tick();
    ++ticks;
  }
  // The tick that finishes the build leaves the timer running; only the next tick, which finds the
  // maze done, stops it.
  EXPECT_TRUE(window->Timer1->Enabled()) << "the tick that finds the maze done stops the timer";
  window->Timer1->Tick();
  EXPECT_FALSE(window->Timer1->Enabled());
  EXPECT_GT(ticks, 3);
}

TEST_F(CommandsTest, NewDuringASlowBuildCompletesItAndOneMoreTickStopsTheTimer) {
  Open();
  Choose("S1");
  window->Timer1->Tick();
  // New completes the slow build at once but leaves stopping the timer to its next tick.
  Choose("N1");
  EXPECT_EQ(Maze().state, StateDone);
  const Codes done = CodesOf(Maze());
  EXPECT_TRUE(window->Timer1->Enabled());
  window->Timer1->Tick();
  EXPECT_FALSE(window->Timer1->Enabled());
  EXPECT_EQ(CodesOf(Maze()), done);
}

TEST_F(CommandsTest, MakeSlowlyTwiceRestartsFromAnEmptyGrid) {
  Open();
  Choose("S1");
  for (int i = 0; i < 3; ++i) window->Timer1->Tick();
  // A second Make slowly throws away the partial build and starts again from unvisited cells.
  Choose("S1");
  EXPECT_EQ(Maze().state, StateGrow);
  for (int y = 0; y < Maze().height; ++y)
    for (int x = 0; x < Maze().width; ++x) ASSERT_EQ(Maze().Get(x, y), CellUnvisited);
}

TEST_F(CommandsTest, ATickDuringASizeWarningDoesNothing) {
  Open();
  Choose("N12");
  Choose("S1");
  int ticks = 0;
  // A tick that arrives while a size warning is shown finds no maze and must do nothing; the
  // resize shows two warnings, hence two ticks.
  onBox = [&](const ModalBox&) {
    EXPECT_EQ(window->Maze(), nullptr) << "no maze while the new one is made";
    window->Timer1->Tick();
    ++ticks;
  };
  Resize(150, 150);
  onBox = nullptr;
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(Maze().state, StateDone);
  window->Timer1->Tick();
  EXPECT_FALSE(window->Timer1->Enabled());
}

TEST_F(CommandsTest, HelpAsksForTheContentsOfTheHelpFile) {
  Open();
  Choose("H1");
  EXPECT_EQ(Application->HelpFile(), "korvane.hlp");
  ASSERT_EQ(helpRequests.size(), 1u);
  EXPECT_EQ(helpRequests[0].file, "korvane.hlp");
  EXPECT_EQ(helpRequests[0].command, HELP_CONTENTS);
  EXPECT_EQ(helpRequests[0].data, 0);
}

TEST_F(CommandsTest, ExitClosesTheWindow) {
  Open();
  EXPECT_TRUE(window->Visible());
  Choose("X1");
  EXPECT_FALSE(window->Visible());
}

TEST_F(CommandsTest, MenuMatchesTheDescription) {
  Open();
  struct Item {
    const char* name;
    const char* caption;
    int shortcut;
  };
  std::vector<Item> items = {
      {"F1", "ファイル(&F)", 0},   {"N1", "新規(&N)", 113},   {"S1", "ゆっくり作る(&S)", 114},
      {"A1", "解答(&A)", 115},     {"X1", "終了(&X)", 16465}, {"E1", "編集(&E)", 0},
      {"C1", "コピー(&C)", 16451}, {"D1", "デザイン(&D)", 0},
  };
  // The Design menu: an item for each row of the designs table, in its order, then その他.
  std::vector<std::string> designMenu;
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    items.push_back({design.menuItem, design.caption, 0});
    designMenu.push_back(design.menuItem);
  }
  designMenu.push_back("O1");
  items.insert(items.end(), {{"O1", "その他(&O)...", 0}, {"H1", "ヘルプ(&H)", 0}});
  for (const Item& item : items) {
    TMenuItem* found = window->MainMenu1->Find(item.name);
    ASSERT_NE(found, nullptr) << item.name;
    EXPECT_EQ(found->Caption(), item.caption);
    EXPECT_EQ(found->ShortCut(), item.shortcut) << item.name;
  }
  const TMenuItem* design = window->MainMenu1->Find("D1");
  std::vector<std::string> shown;
  for (int i = 0; i < design->Count(); ++i) shown.push_back(design->Items(i)->Name());
  EXPECT_EQ(shown, designMenu);
  EXPECT_EQ(window->MainMenu1->Count(), 4);
  EXPECT_FALSE(window->Timer1->Enabled());
  EXPECT_EQ(window->Timer1->Interval(), 1000);
  EXPECT_EQ(window->OpenBitDialog->Filter(), "ビットマップ (*.bmp)|*.bmp");
  EXPECT_EQ(window->OpenBitDialog->DefaultExt(), "bmp");
  EXPECT_EQ(window->StatusBar1->Height(), 20);
  // The status bar starts at 406, the board's height, just below the board.
  EXPECT_EQ(window->StatusBar1->Top(), 406);
}

// Every item of the menu built from the description reaches its command when chosen, and an
// item with a shortcut answers to its key; what each command leaves behind shows that it ran.
TEST_F(CommandsTest, EveryMenuItemReachesItsCommand) {
  Open();
  const Codes first = CodesOf(Maze());
  struct Item {
    const char* name;
    QKeySequence key;  // empty: no shortcut
    std::function<bool()> ran;
  };
  std::vector<Item> items = {
      {"N1", QKeySequence(Qt::Key_F2), [&] { return CodesOf(Maze()) != first; }},
      {"A1", QKeySequence(Qt::Key_F4), [&] { return Maze().Get(0, 0) >= 24; }},
      {"C1", QKeySequence(Qt::CTRL | Qt::Key_C),
       [&] { return QGuiApplication::clipboard()->image().size() == QSize(680, 400); }},
  };
  // The designs by growing tile edge, so that none is in use before it is chosen.
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    items.push_back({design.menuItem, {}, [&] { return window->TileSize() == design.tileSize; }});
  }
  // Exit comes last because it hides the window.
  items.insert(items.end(),
               {
                   {"O1", {}, [&] { return dialogRequests.size() == 1; }},
                   {"H1", {}, [&] { return helpRequests.size() == 1; }},
                   {"S1", QKeySequence(Qt::Key_F3), [&] { return window->Timer1->Enabled(); }},
                   {"X1", QKeySequence(Qt::CTRL | Qt::Key_Q), [&] { return !window->Visible(); }},
               });
  // Clearing the clipboard first keeps Copy's check false until Copy has run.
  QGuiApplication::clipboard()->clear();
  for (const Item& item : items) {
    QAction* action = window->MainMenu1->Find(item.name)->Action();
    EXPECT_EQ(action->shortcut(), item.key) << item.name;
    // Each check must be false before its item is triggered, so that a true check afterwards shows
    // what this command did and not an earlier one; this sets the order of the list.
    EXPECT_FALSE(item.ran()) << item.name << " before it is chosen";
    action->trigger();
    // Messages are processed so that whatever the trigger queued has run before the check.
    Application->ProcessMessages();
    EXPECT_TRUE(item.ran()) << item.name;
  }
  EXPECT_TRUE(boxes.empty());
}
