// SPDX-License-Identifier: MIT
// Walking the maze in the window: keys, drags, the trail on the screen, the status bar, and the
// commands that end a walk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <bit>
#include <string>
#include <vector>

#include "base/bmp_writer.h"
#include "model/walk.h"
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
  MazeWalk walk;
  std::vector<int32_t> moves;
  int32_t entry = SideLeft;  // the start counts as entered from the left
  while (!walk.Finished()) {
    const MazeWalk::Cell at = walk.Walker();
    const int32_t ways = CellCodeOf(solved.Get(at.x, at.y)).route & ~OpeningBit(entry);
    const int32_t direction = std::countr_zero(static_cast<uint32_t>(ways));
    if (std::popcount(static_cast<uint32_t>(ways)) != 1 || !walk.Step(solved, direction, 0))
      return {};
    moves.push_back(direction);
    entry = OppositeSide(direction);
  }
  return moves;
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
    QKeyEvent event(QEvent::KeyPress, kKeys[side], shift ? Qt::ShiftModifier : Qt::NoModifier,
                    QString(), repeat);
    QApplication::sendEvent(window->Window(), &event);
    Application->ProcessMessages();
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
  const QPoint trail = CellRect(0, 0).center() + (way == SideRight ? QPoint(7, 0) : QPoint(0, 7));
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
  const std::pair<const char*, std::function<void()>> designs[] = {
      {"細 白黒", [this] { Choose("N01"); }}, {"小 線画", [this] { Choose("N2"); }},
      {"中 黄丸", [this] { Choose("N11"); }}, {"大 城壁", [this] { Choose("N3"); }},
      {"巨 緑色", [this] { Choose("N12"); }}, {"2-pixel sheet", [&] { sheet(2); }},
      {"5-pixel sheet", [&] { sheet(5); }},   {"7-pixel sheet", [&] { sheet(7); }},
  };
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

TEST_F(WalkWindow, KeysDoNothingDuringASlowBuild) {
  Choose("S1");
  for (int32_t side = SideLeft; side <= SideDown; ++side) Press(side);
  Choose("N1");  // complete at once; the timer still runs until its next tick
  Press(FirstWay());
  EXPECT_FALSE(window->Walk().Started());
  window->Timer1->Tick();
  Press(FirstWay());
  EXPECT_TRUE(window->Walk().Started());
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
}

}  // namespace
