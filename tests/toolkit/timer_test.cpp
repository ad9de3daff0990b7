// SPDX-License-Identifier: MIT
// TTimer: its defaults, its rhythm, ticks during a modal box, and Tick for tests.
#include <QElapsedTimer>
#include <QTest>

#include "base/exception.h"
#include "toolkit/timer.h"
#include "window_test_support.h"

namespace {

class TimerTest : public ModalAnswers {};

TEST_F(TimerTest, DefaultsToEnabledAtOneSecond) {
  TTimer timer(nullptr);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
}

TEST_F(TimerTest, EnablingARunningTimerKeepsItsRhythm) {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  timer.SetInterval(50);
  // Enabled again every few milliseconds until it has ticked three times: a timer restarted by
  // each call would never tick at all. The deadline only ends a run that fails; a busy machine
  // slows the ticks down but cannot fail a timer that keeps its rhythm.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60000 && ticks < 3) {
    timer.SetEnabled(true);
    QTest::qWait(5);
  }
  EXPECT_GE(ticks, 3);
}

TEST_F(TimerTest, ADisabledTimerDoesNotTick) {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  timer.SetInterval(5);
  timer.SetEnabled(false);
  QTest::qWait(60);
  timer.Tick();
  EXPECT_EQ(ticks, 0);
  timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
}

TEST_F(TimerTest, ANegativeIntervalIsRefused) {
  TTimer timer(nullptr);
  EXPECT_THROW(timer.SetInterval(-1), Exception);
  EXPECT_EQ(timer.Interval(), 1000);
}

TEST_F(TimerTest, TickRunsTheHandlerThroughTheGuard) {
  TTimer timer(nullptr);
  timer.SetInterval(100000);
  int ticks = 0;
  timer.OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    ++ticks;
    throw Exception("tick failed");
  };
  timer.Tick();
  timer.Tick();
  EXPECT_EQ(ticks, 2);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "tick failed");
}

TEST_F(TimerTest, TicksArriveWhileAModalBoxIsOpen) {
  TTimer timer(nullptr);
  timer.SetInterval(5);
  int ticksDuringBox = 0;
  bool inBox = false;
  timer.OnTimer = [&](TObject*) {
    if (inBox) ++ticksDuringBox;
  };
  onBox = [&](const ModalBox&) {
    // The presenter stands for the box's own event loop.
    inBox = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticksDuringBox >= 3; }, 5000));
    inBox = false;
  };
  ShowModalBox(ModalBox{"待って", "迷路", ModalBoxKind::Custom});
  EXPECT_GE(ticksDuringBox, 3);
}

TEST_F(TimerTest, ATickDuringItsOwnErrorBoxIsSkipped) {
  TTimer timer(nullptr);
  timer.SetInterval(100000);
  TTimer other(nullptr);
  other.SetInterval(100000);
  int ticks = 0, otherTicks = 0;
  timer.OnTimer = [&](TObject*) {
    ++ticks;
    throw Exception("again and again");
  };
  other.OnTimer = [&](TObject*) { ++otherTicks; };
  onBox = [&](const ModalBox&) {
    timer.Tick();  // would stack a second error box on the first
    other.Tick();
  };
  timer.Tick();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(otherTicks, 1) << "other timers still tick";
  timer.Tick();
  EXPECT_EQ(ticks, 2) << "the next tick after the box runs again";
}

}  // namespace
