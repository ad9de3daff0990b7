// SPDX-License-Identifier: MIT
// The guard every handler runs in: an escaping exception becomes one error box and the event
// loop goes on.
#include <QTest>

#include <new>
#include <stdexcept>

#include "base/exception.h"
#include "toolkit/timer.h"
#include "window_test_support.h"

namespace {

// Each case pairs a throw with the exact text its error box must carry. The label becomes the name
// of the instantiated test, so it must stay a valid test name.
struct GuardCase {
  const char* label;
  std::function<void()> raise;
  std::string text;
};

class GuardTest : public ModalAnswers {};

class EscapingExceptionTest : public GuardTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(EscapingExceptionTest, IsShownOnceAndTheLoopGoesOn) {
  // A real timer, ticking through Qt's loop: the first tick throws, the later ones must still come.
  TTimer timer(nullptr);
  timer.SetInterval(1);
  int ticks = 0;
  // The handler throws on the first tick only. Because `ticks` reaches 3 within 5000 ms, the timer
  // evidently kept firing after the exception passed through the guard.
  timer.OnTimer = [&](TObject*) {
    if (++ticks == 1) GetParam().raise();
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  // The timer is stopped before the checks, so no further tick runs while they look at `boxes`.
  timer.SetEnabled(false);

  // Exactly one box is expected, although later ticks ran: each escaping exception is shown once.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, GetParam().text);
  EXPECT_EQ(boxes[0].caption, "迷路");
  EXPECT_EQ(boxes[0].kind, ModalBoxKind::Error);
  EXPECT_TRUE(modalSeen[0]) << "the error box counts as a modal";
  EXPECT_FALSE(ModalRunning());
}

// `EOutOfMemory` and `std::bad_alloc` share one message. A `std::exception` shows its `what()`
// text. A thrown value that is no exception at all, such as 42, gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, EscapingExceptionTest,
    ::testing::Values(
        GuardCase{"Exception", [] { throw Exception("バグです。"); }, "バグです。"},
        GuardCase{"EOutOfMemory", [] { throw EOutOfMemory(); }, "メモリが不足しています。"},
        GuardCase{"BadAlloc", [] { throw std::bad_alloc(); }, "メモリが不足しています。"},
        GuardCase{"StdException", [] { throw std::runtime_error("disk full"); }, "disk full"},
        GuardCase{"NotAnException", [] { throw 42; }, ""}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.label); });

TEST_F(GuardTest, ShowExceptionShowsTheMessageUnderTheTitle) {
  Application->SetTitle("別の題");
  Application->ShowException(Exception("壊れています"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "壊れています");
  EXPECT_EQ(boxes[0].caption, "別の題");
  EXPECT_EQ(boxes[0].kind, ModalBoxKind::Error);
}

TEST_F(GuardTest, AFailingErrorDisplayStopsInTheGuard) {
  // Here the presenter itself throws. `Dispatch` must still return normally, and it must have
  // counted the modal box down again.
  onBox = [](const ModalBox&) { throw std::runtime_error("the box broke"); };
  bool ran = false;
  EXPECT_NO_THROW(Application->Dispatch(
      [&](TObject*) {
        ran = true;
        throw Exception("first");
      },
      nullptr));
  EXPECT_TRUE(ran);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(ModalRunning()) << "the modal count survives a throwing presenter";
}

// The handler overwrites the very event it is running from and then throws. It is called once, and
// the box still has its text, so the guard survived the replacement.
TEST_F(GuardTest, AHandlerMayReplaceTheEventItRunsFrom) {
  TNotifyEvent event;
  int calls = 0;
  event = [&](TObject*) {
    ++calls;
    event = nullptr;  // destroys the running function unless the guard called a copy
    throw Exception("after the replacement");
  };
  Application->Dispatch(event, nullptr);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "after the replacement");
}

TEST_F(GuardTest, AnEmptyHandlerDoesNothing) {
  // A default-constructed event holds no function: nothing is called and no box appears.
  Application->Dispatch(TNotifyEvent(), nullptr);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
