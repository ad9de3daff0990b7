// SPDX-License-Identifier: MIT
// Walking the maze in the window: keys, drags, the trail on the screen, the status bar, and the
// commands that end a walk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "base/bmp_writer.h"
#include "base/built_in_designs.h"
#include "model/walk.h"
#include "model/walk_pointer.h"
#include "model/walk_text.h"
#include "tests/quiet_messages.h"
#include "window_fixture.h"

namespace {

const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

// At the design size: a 34 x 20 maze of 20-pixel tiles centred on a 688 x 406 board.
constexpr int kLeft = 4, kTop = 3, kTile = 20;

QRect CellRect(int x, int y) { return QRect(kLeft + x * kTile, kTop + y * kTile, kTile, kTile); }
QRect CellRect(MazeWalk::Cell c) { return CellRect(c.x, c.y); }

// The moves from the start to the goal along the route, read from a solved copy of the maze.
std::vector<int32_t> RouteMoves(const quarn& maze) {
  const QuietMessages quiet;
  quarn solved(maze.width, maze.height);
  for (int y = 0; y < maze.height; ++y)
    for (int x = 0; x < maze.width; ++x) solved.Set(x, y, maze.Get(x, y));
  solved.state = StateDone;
  solved.Solve();
  return MarkedRouteMoves(solved);
}

// Records the areas the board repaints.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

class WalkWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Open();
    window->SetWalkTime([this] { return now; });
  }

  void Press(int32_t side, bool shift = false, bool repeat = false) {
    PressKey(kKeys[side], shift ? Qt::ShiftModifier : Qt::NoModifier, repeat);
  }

  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                bool repeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(window->Window(), &event);
    Application->ProcessMessages();
  }

  // A press and a release on the board without a move between.
  void Click(QPoint at) {
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }

  // Walks the route to the goal, a second for each move.
  void WalkToTheGoal() {
    for (const int32_t way : RouteMoves(Maze())) {
      now += 1000;
      Press(way);
    }
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QWidget* board = window->Board->Widget();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), board->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(board, &event);
    Application->ProcessMessages();
  }

  // The first move the start allows.
  int32_t FirstWay() const { return RouteMoves(Maze()).front(); }

  std::string Status() const { return window->StatusBar1->SimpleText(); }
  MazeWalk::Cell Walker() const { return window->Walk().Walker(); }
  QImage Screen() const { return window->Board->Widget()->grab().toImage(); }

  int64_t now = 1'000'000;
};

TEST_F(WalkWindow, NothingChangesBeforeTheFirstStep) {
  EXPECT_EQ(Status(), "");
  EXPECT_FALSE(window->Walk().Started());
  EXPECT_FALSE(window->WalkClock()->Enabled());
  const QImage picture = window->Board->Picture()->ToImage();
  EXPECT_EQ(
      Screen().copy(0, 0, picture.width(), picture.height()).convertToFormat(picture.format()),
      picture)
      << "the screen shows the board picture alone";
}

TEST_F(WalkWindow, ArrowKeysStepAndTheStatusBarCountsStepsAndTime) {
  const int32_t way = FirstWay();
  const int32_t wall = way == SideRight ? SideLeft : SideUp;
  Press(wall);
  EXPECT_FALSE(window->Walk().Started()) << "a key toward a wall does nothing";
  EXPECT_EQ(Status(), "");

  Press(way);
  EXPECT_EQ(Walker(), (MazeWalk::Cell{way == SideRight, way == SideDown}));
  EXPECT_EQ(Status(), "歩数 1　時間 0:00");
  EXPECT_TRUE(window->WalkClock()->Enabled());
  now += 42'500;
  window->WalkClock()->Tick();
  EXPECT_EQ(Status(), "歩数 1　時間 0:42");
  now += 20'000;
  Press(OppositeSide(way));  // back to the start
  EXPECT_EQ(Walker(), (MazeWalk::Cell{0, 0}));
  EXPECT_EQ(Status(), "歩数 2　時間 1:02");
}

TEST_F(WalkWindow, TheTrailIsOnTheScreenOnlyAndAStepRepaintsOnlyItsCells) {
  const QImage picture = window->Board->Picture()->ToImage().copy();
  Choose("C1");
  const QImage copied = QGuiApplication::clipboard()->image();
  const int32_t way = FirstWay();
  PaintRecorder recorder(window->Board->Widget());
  Press(way);
  const MazeWalk::Cell to{way == SideRight, way == SideDown};
  EXPECT_FALSE(recorder.painted.isEmpty());
  EXPECT_TRUE(recorder.painted.subtracted(QRegion(CellRect(0, 0)) + CellRect(to)).isEmpty())
      << "repainted beyond the two cells";
  EXPECT_FALSE(window->Board->PaintPending());

  const QImage screen = Screen();
  const QPoint centre = CellRect(to).center();
  EXPECT_EQ(screen.pixel(centre) & 0xFFFFFF, 0x1E64FFu) << "the walker";
  // The trail leaves the start at its edge, beside the label.
  const QRect start = CellRect(0, 0);
  const QPoint trail = way == SideRight ? QPoint(start.right() - 1, start.center().y())
                                        : QPoint(start.center().x(), start.bottom() - 1);
  EXPECT_EQ(screen.pixel(trail) & 0xFFFFFF, 0xE0007Cu) << "the trail leaving the start";

  EXPECT_EQ(window->Board->Picture()->ToImage(), picture) << "the board picture keeps no trail";
  Choose("C1");
  EXPECT_EQ(QGuiApplication::clipboard()->image(), copied) << "nor does Copy";
}

// In every built-in design and on sheets of one's own down to the smallest tiles, a step draws
// the walker and the trail inside the two cells it changed, and nowhere else.
TEST_F(WalkWindow, AStepDrawsInsideItsCellsInEveryDesign) {
  const auto sheet = [this](int n) {
    IndexedPicture picture;
    picture.width = 6 * n;
    picture.height = 10 * n;
    picture.bitsPerPixel = 4;
    picture.palette = {0xFFFFFF, 0x808080};
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 1);
    const std::string path = testing::TempDir() + "walk" + std::to_string(n) + ".bmp";
    WriteFileBytes(path, EncodeBmp(picture));
    chosenFile = path;
    Choose("O1");
  };
  std::vector<std::pair<std::string, std::function<void()>>> designs;
  for (const BuiltInDesign& design : kBuiltInDesigns)
    designs.emplace_back(design.resource, [this, &design] { Choose(design.menuItem); });
  for (const int n : {2, 5, 7})
    designs.emplace_back(std::to_string(n) + "-pixel sheet", [&sheet, n] { sheet(n); });
  for (const auto& [name, choose] : designs) {
    SCOPED_TRACE(name);
    choose();
    ASSERT_FALSE(window->Walk().Started());
    const int n = window->TileSize();
    const QImage picture =
        window->Board->Picture()->ToImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin((picture.width() - Maze().width * n) / 2,
                        (picture.height() - Maze().height * n) / 2);
    const int32_t way = FirstWay();
    Press(way);
    const QRect from(origin, QSize(n, n));
    const QRect to = from.translated(way == SideRight ? n : 0, way == SideDown ? n : 0);
    const QImage screen = Screen().convertToFormat(QImage::Format_RGB32);
    QRegion changed;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (screen.pixel(x, y) != picture.pixel(x, y)) changed += QRect(x, y, 1, 1);
    EXPECT_TRUE(changed.subtracted(QRegion(from) + to).isEmpty()) << "drawn outside its cells";
    EXPECT_TRUE(changed.intersects(from)) << "no trail out of the start";
    EXPECT_EQ(screen.pixel(to.center()) & 0xFFFFFF, 0x1E64FFu) << "no walker";
    // Across the way the trail came in, only the walker changes the picture: most of the tile,
    // and never under ten pixels where the tile has them.
    const QRect across = way == SideRight ? QRect(to.center().x(), to.top(), 1, n)
                                          : QRect(to.left(), to.center().y(), n, 1);
    const QRect walker = changed.intersected(across).boundingRect();
    EXPECT_GE(std::max(walker.width(), walker.height()), std::min(n, 10) - 1) << "too small";
    Choose("N1");  // New: the walk ends
  }
}

TEST_F(WalkWindow, ShiftRunsAndTheGoalStopsTheClock) {
  const std::vector<int32_t> route = RouteMoves(Maze());
  ASSERT_FALSE(route.empty());
  Press(route[0], true);
  const int64_t afterRun = window->Walk().Steps();
  EXPECT_GE(afterRun, 1);
  // A run back the way it came stops at the start; then the route step by step.
  Press(std::countr_zero(static_cast<uint32_t>(window->Walk().Trail().back().sides)), true);
  ASSERT_EQ(Walker(), (MazeWalk::Cell{0, 0}));
  for (const int32_t way : route) {
    now += 1000;
    Press(way);
  }
  ASSERT_TRUE(window->Walk().Finished());
  const int64_t steps = 2 * afterRun + window->Walk().RouteLength();
  EXPECT_FALSE(window->WalkClock()->Enabled()) << "the clock stopped";
  const std::string expected = "ゴール！ 歩数 " + std::to_string(steps) + "（最短 " +
                               std::to_string(window->Walk().RouteLength()) + "）　時間 " +
                               std::to_string(route.size() / 60) + ":" +
                               (route.size() % 60 < 10 ? "0" : "") +
                               std::to_string(route.size() % 60);
  EXPECT_EQ(Status(), expected);
  EXPECT_TRUE(boxes.empty()) << "no message box";

  now += 5000;
  Press(OppositeSide(route.back()));  // on after the goal: the result stays
  EXPECT_EQ(Status(), expected);
}

// The labels of スタート and ゴール stay in sight as the design drew them: under the trail, which
// stops at their edge, and under the walker, which frames the cell there.
TEST_F(WalkWindow, TheLabelsStayInSightUnderTheTrailAndTheWalker) {
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    SCOPED_TRACE(design.resource);
    Choose(design.menuItem);
    const int n = window->TileSize();
    const QImage picture =
        window->Board->Picture()->ToImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin((picture.width() - Maze().width * n) / 2,
                        (picture.height() - Maze().height * n) / 2);
    const int frame = 2 + std::max(1, n / 16);
    const auto label = [&](int x, int y) {
      return QRect(origin + QPoint(x * n, y * n), QSize(n, n)).adjusted(frame, frame, -frame, -frame);
    };
    const QRect start = label(0, 0), goal = label(Maze().width - 1, Maze().height - 1);
    const auto inSight = [&](const QRect& r) {
      return Screen().convertToFormat(QImage::Format_RGB32).copy(r) == picture.copy(r);
    };
    struct Step {
      const char* where;
      std::function<void()> walk;
    };
    const Step steps[] = {
        {"the trail leaving the start", [this] { Press(FirstWay()); }},
        {"the walker back on the start", [this] { Press(OppositeSide(FirstWay())); }},
        {"the walker on the goal", [this] { WalkToTheGoal(); }},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.where);
      step.walk();
      EXPECT_TRUE(inSight(start)) << "スタート covered";
      EXPECT_TRUE(inSight(goal)) << "ゴール covered";
    }
    const QImage screen = Screen().convertToFormat(QImage::Format_RGB32);
    const QRect goalCell(origin + QPoint((Maze().width - 1) * n, (Maze().height - 1) * n),
                         QSize(n, n));
    EXPECT_EQ(screen.pixel(goalCell.left() + 2, goalCell.center().y()) & 0xFFFFFF, 0x1E64FFu)
        << "no walker round the goal";
    PressKey(Qt::Key_Escape);
  }
}

// Where the walker has been: a side walked and left keeps a faint line, on the screen only, until
// Esc.
TEST_F(WalkWindow, TheSidesWalkedAndLeftKeepAFaintLine) {
  Choose("C1");
  const QImage copied = QGuiApplication::clipboard()->image();
  const QImage picture = window->Board->Picture()->ToImage();
  const int32_t way = FirstWay();
  const MazeWalk::Cell to{way == SideRight, way == SideDown};
  Press(way);
  Press(OppositeSide(way));
  const QRgb faint = Screen().pixel(CellRect(to).center()) & 0xFFFFFF;
  EXPECT_NE(faint, picture.pixel(CellRect(to).center()) & 0xFFFFFF) << "nothing left behind";
  EXPECT_NE(faint, 0xE0007Cu) << "as strong as the trail";
  Choose("C1");
  EXPECT_EQ(QGuiApplication::clipboard()->image(), copied) << "Copy holds it";
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(
      Screen().copy(0, 0, picture.width(), picture.height()).convertToFormat(picture.format()),
      picture)
      << "Esc left it";
}

TEST_F(WalkWindow, CommandsThatMakeANewMazeEndTheWalk) {
  struct Case {
    const char* name;
    std::function<void()> command;
    bool ends;
  };
  const Case cases[] = {
      {"New", [this] { Choose("N1"); }, true},
      {"Make slowly", [this] { Choose("S1"); }, true},
      {"another design", [this] { Choose("N2"); }, true},
      {"a resize that changes a count", [this] { Resize(760, 426); }, true},
      {"a resize that keeps the counts", [this] { Resize(698, 436); }, false},
      {"the design in use", [this] { Choose("N11"); }, false},
      {"Answer", [this] { Choose("A1"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    Open();
    window->SetWalkTime([this] { return now; });
    Press(FirstWay());
    ASSERT_TRUE(window->Walk().Started());
    c.command();
    EXPECT_EQ(!window->Walk().Started(), c.ends);
    EXPECT_EQ(Status().empty(), c.ends);
    EXPECT_EQ(window->WalkClock()->Enabled(), !c.ends);
  }
}

// Make slowly, then a command that completes the maze at once: the slow build's timer still waits
// for the tick that finds the maze complete, yet a key and a drag pressed before that tick walk.
TEST_F(WalkWindow, MovesWalkOnceASlowBuildIsCutShort) {
  struct Case {
    const char* name;
    std::function<void()> cut;
  };
  const Case cases[] = {
      {"New", [this] { Choose("N1"); }},
      {"a resize", [this] { Resize(760, 426); }},
      {"a design change", [this] { Choose("N3"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    Open();
    window->SetWalkTime([this] { return now; });
    Choose("S1");
    for (int32_t side = SideLeft; side <= SideDown; ++side) Press(side);
    EXPECT_FALSE(window->Walk().Started()) << "keys do nothing while the maze is being built";
    c.cut();
    ASSERT_EQ(Maze().state, StateDone);
    ASSERT_TRUE(window->Timer1->Enabled()) << "the case needs the tick still to come";
    const int32_t way = FirstWay();
    Press(way);
    EXPECT_TRUE(window->Walk().Started()) << "the key was lost";
    EXPECT_EQ(Status(), "歩数 1　時間 0:00");
    // A drag back to the start, before the tick too.
    const int n = window->TileSize();
    const QPoint origin((window->Board->PictureWidth() - Maze().width * n) / 2,
                        (window->Board->PictureHeight() - Maze().height * n) / 2);
    const QPoint walker = origin + QPoint(n * Walker().x + n / 2, n * Walker().y + n / 2);
    Mouse(QEvent::MouseButtonPress, walker, Qt::LeftButton);
    Mouse(QEvent::MouseMove, origin + QPoint(n / 2, n / 2), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, origin + QPoint(n / 2, n / 2), Qt::NoButton);
    EXPECT_EQ(window->Walk().Steps(), 2) << "the drag was lost";
    window->Timer1->Tick();
    EXPECT_FALSE(window->Timer1->Enabled());
    EXPECT_EQ(window->Walk().Steps(), 2) << "the last tick leaves the walk";
    EXPECT_EQ(Status(), "歩数 2　時間 0:00");
  }
}

// After the menu bar was used from the keyboard, the keys are the walk's again: the letters walk
// rather than open the menus their letters name, and Esc starts again. Typed as the window
// system delivers keys: to whatever has the focus, shortcuts and access keys first.
TEST_F(WalkWindow, AfterTheMenuBarTheKeysWalkAgain) {
  const auto type = [this](std::initializer_list<QKeyCombination> keys) {
    for (const QKeyCombination key : keys) {
      QTest::keyClick(window->Window()->windowHandle(), key.key(), key.keyboardModifiers());
      Application->ProcessMessages();
    }
  };
  struct Case {
    const char* name;
    std::initializer_list<QKeyCombination> keys;
    int tileSize;  // of the design in use afterwards
  };
  const Case cases[] = {
      {"a tap of Alt, then Esc", {Qt::Key_Alt, Qt::Key_Escape}, BuiltInDesignOf("YELLOMAP").tileSize},
      {"a design chosen with Alt+D ↓ ↓ ↓ Return",
       {Qt::ALT | Qt::Key_D, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
       BuiltInDesignOf("CASLEMAP").tileSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(c.keys);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is still open";
    EXPECT_EQ(window->TileSize(), c.tileSize);
    type({Qt::Key_H, Qt::Key_D, Qt::Key_S});
    EXPECT_TRUE(window->Walk().Started()) << "D and S walk: one of them leaves the start";
    EXPECT_TRUE(helpRequests.empty()) << "h opened the help";
    type({Qt::Key_Escape});
    EXPECT_FALSE(window->Walk().Started()) << "Esc did not start again";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a letter opened a menu";
  }
}

TEST_F(WalkWindow, AHeldKeyDoesNotQueueStepsBehindTheScreen) {
  const int32_t way = FirstWay();
  QKeyEvent first(QEvent::KeyPress, kKeys[way], Qt::NoModifier);
  QApplication::sendEvent(window->Window(), &first);
  ASSERT_TRUE(window->Board->PaintPending());
  QKeyEvent repeat(QEvent::KeyPress, kKeys[OppositeSide(way)], Qt::NoModifier, QString(), true);
  QApplication::sendEvent(window->Window(), &repeat);
  EXPECT_EQ(window->Walk().Steps(), 1) << "the repeat came before the repaint";
  Application->ProcessMessages();
  QApplication::sendEvent(window->Window(), &repeat);
  EXPECT_EQ(window->Walk().Steps(), 2);
}

TEST_F(WalkWindow, ADragFromTheWalkerWalksWithThePointer) {
  const std::vector<int32_t> route = RouteMoves(Maze());
  // The cell a few moves along the route, and the cells between.
  MazeWalk guide;
  for (size_t i = 0; i < 4 && i < route.size(); ++i) guide.Step(Maze(), route[i], 0);
  const MazeWalk::Cell target = guide.Walker();

  Mouse(QEvent::MouseButtonPress, CellRect(target).center(), Qt::LeftButton);
  Mouse(QEvent::MouseMove, CellRect(0, 0).center(), Qt::LeftButton);
  EXPECT_FALSE(window->Walk().Started()) << "a press away from the walker does nothing";
  Mouse(QEvent::MouseButtonRelease, CellRect(0, 0).center(), Qt::NoButton);

  Mouse(QEvent::MouseButtonPress, CellRect(0, 0).center(), Qt::LeftButton);
  for (const MazeWalk::TrailCell& t : guide.Trail())
    Mouse(QEvent::MouseMove, CellRect(t.x, t.y).center(), Qt::LeftButton);
  EXPECT_EQ(Walker(), target);
  EXPECT_EQ(window->Walk().Trail().size(), guide.Trail().size());
  Mouse(QEvent::MouseButtonRelease, CellRect(target).center(), Qt::NoButton);
  Mouse(QEvent::MouseMove, CellRect(0, 0).center(), Qt::NoButton);
  EXPECT_EQ(Walker(), target) << "the drag ended with the button";

  // Back at the start, the pointer faster than the walker: straight to the cell four moves on.
  PressKey(Qt::Key_Escape);
  Mouse(QEvent::MouseButtonPress, CellRect(0, 0).center(), Qt::LeftButton);
  Mouse(QEvent::MouseMove, CellRect(target).center(), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, CellRect(target).center(), Qt::NoButton);
  EXPECT_EQ(Walker(), target) << "the walker followed the corridors to the pointer";
}

// A drag that leaves the window and ends there: the walker stays where the drag left it, however
// the pointer goes on outside and wherever the button comes up.
TEST_F(WalkWindow, ADragReleasedOutsideTheWindowEndsWhereTheWalkerIs) {
  const std::vector<int32_t> route = RouteMoves(Maze());
  MazeWalk guide;
  for (size_t i = 0; i < 6 && i < route.size(); ++i) guide.Step(Maze(), route[i], 0);
  const MazeWalk::Cell target = guide.Walker();
  Mouse(QEvent::MouseButtonPress, CellRect(0, 0).center(), Qt::LeftButton);
  for (const MazeWalk::TrailCell& t : guide.Trail())
    Mouse(QEvent::MouseMove, CellRect(t.x, t.y).center(), Qt::LeftButton);
  ASSERT_EQ(Walker(), target);
  const int64_t steps = window->Walk().Steps();
  const QPoint outside[] = {QPoint(-60, -60), QPoint(-200, 100), QPoint(100, -300)};
  for (const QPoint& at : outside) Mouse(QEvent::MouseMove, at, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, outside[0], Qt::NoButton);
  EXPECT_EQ(Walker(), target);
  EXPECT_EQ(window->Walk().Steps(), steps);
  Mouse(QEvent::MouseMove, CellRect(0, 0).center(), Qt::NoButton);
  EXPECT_EQ(Walker(), target) << "the drag ended with the release";
}

}  // namespace

namespace {

// Esc and Home: the same maze from the start, nothing rebuilt, only the trail's cells repainted.
TEST_F(WalkWindow, EscAndHomeStartTheSameMazeAgain) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Home}) {
    SCOPED_TRACE(key == Qt::Key_Escape ? "Esc" : "Home");
    const std::vector<int32_t> route = RouteMoves(Maze());
    for (size_t i = 0; i < 5 && i < route.size(); ++i) Press(route[i]);
    const std::vector<MazeWalk::TrailCell> trail = window->Walk().Trail();
    const Codes codes = CodesOf(Maze());
    const uint64_t draws = RandomDrawCount();
    PaintRecorder recorder(window->Board->Widget());
    PressKey(key);
    EXPECT_FALSE(window->Walk().Started());
    EXPECT_EQ(Walker(), (MazeWalk::Cell{0, 0}));
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(window->WalkClock()->Enabled());
    EXPECT_EQ(CodesOf(Maze()), codes) << "the maze was rebuilt";
    EXPECT_EQ(RandomDrawCount(), draws) << "a random number was drawn";
    QRegion trailCells;
    for (const MazeWalk::TrailCell& t : trail) trailCells += CellRect(t.x, t.y);
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(recorder.painted.subtracted(trailCells).isEmpty()) << "repainted beyond the trail";
    const QImage picture = window->Board->Picture()->ToImage();
    EXPECT_EQ(
        Screen().copy(0, 0, picture.width(), picture.height()).convertToFormat(picture.format()),
        picture)
        << "the screen shows the board picture alone";
    now += 7000;
    Press(FirstWay());
    EXPECT_EQ(Status(), "歩数 1　時間 0:00") << "a new try with a new clock";
    PressKey(key);
  }
}

TEST_F(WalkWindow, TheGoalShowsTheBestOfEarlierTries) {
  WalkToTheGoal();
  const std::string first = Status();
  ASSERT_EQ(first.rfind("ゴール！", 0), 0u);
  EXPECT_EQ(first.find("ベスト"), std::string::npos) << "nothing to compare the first try with";
  const std::string best = ClockText(window->Walk().Elapsed(now));
  const int64_t steps = window->Walk().GoalSteps();

  PressKey(Qt::Key_Escape);
  now += 5000;
  Press(FirstWay());
  Press(OppositeSide(FirstWay()));  // a slower try of two more steps
  WalkToTheGoal();
  const std::string second = Status();
  EXPECT_NE(second.find("　ベスト " + best + "・" + std::to_string(steps) + "歩"),
            std::string::npos)
      << second;

  Choose("N1");  // another maze of the same size and design
  WalkToTheGoal();
  EXPECT_NE(Status().find("同じ大きさのベスト"), std::string::npos) << Status();

  // With the answer shown, through Esc too, a walk is no best and the bar says so.
  Choose("A1");
  PressKey(Qt::Key_Escape);
  WalkToTheGoal();
  const std::string aided = Status();
  EXPECT_EQ(aided.substr(aided.size() - std::string("　解答つき").size()), "　解答つき") << aided;
  EXPECT_EQ(aided.find("ベスト"), std::string::npos) << aided;
}

// In a narrow window the status bar keeps the goal and the steps and drops the bests first; its
// tooltip holds the whole line.
TEST_F(WalkWindow, ANarrowStatusBarKeepsTheGoalAndTheSteps) {
  Resize(240, 406);
  WalkToTheGoal();
  PressKey(Qt::Key_Escape);
  now += 5000;
  WalkToTheGoal();
  const std::string whole = Status();
  ASSERT_NE(whole.find("ベスト"), std::string::npos) << whole;
  const auto* line = window->StatusBar1->Widget()->findChild<QLabel*>();
  ASSERT_NE(line, nullptr);
  const std::string shown = line->text().toStdString();
  EXPECT_EQ(shown.rfind("ゴール！ 歩数", 0), 0u) << shown;
  EXPECT_EQ(shown.find("ベスト"), std::string::npos) << shown;
  EXPECT_EQ(whole.rfind(shown, 0), 0u) << "not the line's beginning: " << shown;
  EXPECT_EQ(window->StatusBar1->Widget()->toolTip().toStdString(), whole);
}

// A sheet from a file is a design of its own: its mazes are compared with its mazes only, even
// when its tiles are as large as those of the design before it.
TEST_F(WalkWindow, ASheetFromAFileKeepsItsOwnBests) {
  WalkToTheGoal();  // a maze of the size in 中 黄丸
  IndexedPicture picture;
  const int n = window->TileSize();
  picture.width = 6 * n;
  picture.height = 10 * n;
  picture.bitsPerPixel = 4;
  picture.palette = {0xFFFFFF, 0x808080};
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 1);
  const std::string path = testing::TempDir() + "walk_bests_sheet.bmp";
  WriteFileBytes(path, EncodeBmp(picture));
  chosenFile = path;
  Choose("O1");
  ASSERT_EQ(window->TileSize(), n);
  Choose("N1");  // another maze of the same size, on the sheet
  WalkToTheGoal();
  EXPECT_EQ(Status().find("同じ大きさのベスト"), std::string::npos) << "compared with 中 黄丸";
  Choose("N1");
  WalkToTheGoal();
  EXPECT_NE(Status().find("同じ大きさのベスト"), std::string::npos) << "the sheet's first maze";
}

// Leaving the window or minimising it stops the clock; it goes on from the moment the window is
// active again, or at the next move, whichever comes first.
TEST_F(WalkWindow, TheClockPausesWhileTheWindowIsInactiveOrMinimised) {
  const auto activate = [this] {
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(window->Window(), &event);
  };
  struct Case {
    const char* name;
    std::function<void()> leave;
    bool moveFirst;  // a move before the window is active again
  };
  const Case cases[] = {
      {"inactive",
       [this] {
         QEvent event(QEvent::WindowDeactivate);
         QApplication::sendEvent(window->Window(), &event);
       },
       false},
      {"minimised", [this] { window->SetWindowState(wsMinimized); }, false},
      {"minimised, then a move", [this] { window->SetWindowState(wsMinimized); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    Open();
    window->SetWalkTime([this] { return now; });
    const int32_t way = FirstWay();
    Press(way);
    now += 10'000;
    c.leave();
    Application->ProcessMessages();
    EXPECT_FALSE(window->WalkClock()->Enabled());
    EXPECT_EQ(Status(), "歩数 1　時間 0:10");
    now += 600'000;
    window->WalkClock()->Tick();
    EXPECT_EQ(Status(), "歩数 1　時間 0:10") << "the time went on while away";
    window->SetWindowState(wsNormal);
    if (c.moveFirst) Press(OppositeSide(way));
    activate();
    Application->ProcessMessages();
    EXPECT_TRUE(window->WalkClock()->Enabled());
    now += 5000;
    window->WalkClock()->Tick();
    EXPECT_EQ(Status(), c.moveFirst ? "歩数 2　時間 0:15" : "歩数 1　時間 0:15");
  }
}

// A click on a cell straight ahead along a Shift run walks there; anywhere else it does nothing,
// nor does a press that moves off its cell before the release.
TEST_F(WalkWindow, AClickWalksToACellStraightAhead) {
  // The start's straight line: the cells a click may lead to, the furthest last.
  const int32_t way = FirstWay();
  MazeWalk probe;
  std::vector<MazeWalk::Cell> ahead;
  for (int i = 1; i < Maze().width; ++i) {
    const MazeWalk::Cell cell{way == SideRight ? i : 0, way == SideDown ? i : 0};
    int32_t direction = 0, moves = 0;
    if (ClickTarget(probe, Maze(), cell, direction, moves)) ahead.push_back(cell);
  }
  ASSERT_FALSE(ahead.empty());
  const MazeWalk::Cell far = ahead.back();

  Click(CellRect(1, 1).center());
  EXPECT_FALSE(window->Walk().Started()) << "a cell off the line";
  Mouse(QEvent::MouseButtonPress, CellRect(far).center(), Qt::LeftButton);
  Mouse(QEvent::MouseMove, CellRect(3, 3).center(), Qt::LeftButton);
  Mouse(QEvent::MouseMove, CellRect(far).center(), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, CellRect(far).center(), Qt::NoButton);
  EXPECT_FALSE(window->Walk().Started()) << "a press that moved off is no click";

  Click(CellRect(far).center() + QPoint(-kTile / 3, kTile / 3));
  EXPECT_EQ(Walker(), far);
  EXPECT_EQ(window->Walk().Steps(), far.x + far.y) << "a step a cell, crossings included";
  EXPECT_FALSE(Status().empty());
  Click(CellRect(far).center());
  EXPECT_EQ(Walker(), far) << "a click on the walker does nothing";
}

// W A S D and h j k l walk as the arrows do, Shift runs with them too; with Ctrl or Alt a letter
// is the menu's.
TEST_F(WalkWindow, LettersWalkLikeTheArrows) {
  const Qt::Key wasd[] = {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S};
  const Qt::Key vi[] = {Qt::Key_H, Qt::Key_L, Qt::Key_K, Qt::Key_J};
  const int32_t way = FirstWay();
  for (const Qt::Key* keys : {wasd, vi}) {
    SCOPED_TRACE(keys == wasd ? "W A S D" : "h j k l");
    PressKey(keys[way], Qt::ControlModifier);
    PressKey(keys[way], Qt::AltModifier);
    EXPECT_FALSE(window->Walk().Started());
    PressKey(keys[way]);
    EXPECT_EQ(Walker(), (MazeWalk::Cell{way == SideRight, way == SideDown}));
    PressKey(keys[OppositeSide(way)]);
    EXPECT_EQ(Walker(), (MazeWalk::Cell{0, 0}));
    PressKey(keys[way], Qt::ShiftModifier);
    const MazeWalk::Cell afterRun = Walker();
    PressKey(Qt::Key_Escape);
    Press(way, true);
    EXPECT_EQ(Walker(), afterRun) << "Shift with the letter runs as with the arrow";
    PressKey(Qt::Key_Escape);
  }
}

}  // namespace
