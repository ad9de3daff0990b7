// SPDX-License-Identifier: MIT
// When OnResize arrives and what the form looks like then: first show, size changes, minimise,
// a modal box open, and a resize made during OnResize itself.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "model/size_warnings.h"
#include "toolkit/menus.h"
#include "window_test_support.h"

namespace {

// The size of the widget the controls live on, as Qt has it.
QSize RealClientSize(const TForm& form) {
  // Goes from the Board control's Qt widget to its parent, the widget the controls are laid on, so
  // a test can check the toolkit's client size against the size Qt actually gave it.
  return form.Component<TControl>("Board")->Widget()->parentWidget()->size();
}

// A form shown for the first time.
class FirstShowTest : public ModalAnswers {};

TEST_F(FirstShowTest, DeliversOneOnResizeWithTheControlsFitted) {
  TestForm form(Application);
  Application->ProcessMessages();
  // Messages are processed first, so an empty list means no OnResize was delivered while the
  // window was built, not that one is still queued.
  EXPECT_TRUE(form.resizes.empty()) << "no OnResize while the window is built";

  form.Show();
  Application->ProcessMessages();
  ASSERT_EQ(form.resizes.size(), 1u);
  const TestForm::Resize& first = form.resizes[0];
  EXPECT_EQ(first.clientWidth, 300);
  EXPECT_EQ(first.clientHeight, 200);
  EXPECT_EQ(first.board, Rect(0, 0, 300, 180));
  // Board takes all but the bottom 20 rows and the status bar the last 19: at 200 high, the board
  // ends at 180 and the bar runs from 181 to 200.
  EXPECT_EQ(first.statusBar, Rect(0, 181, 300, 200)) << "bottom-aligned, its own height kept";
  EXPECT_EQ(RealClientSize(form), QSize(300, 200)) << "the menu bar is above the client area";
}

TEST_F(FirstShowTest, CentresTheWindowOnTheScreen) {
  TestForm form(Application);
  form.Show();
  Application->ProcessMessages();
  // The frame's centre is compared with the available geometry's centre, allowing one pixel for
  // halving an odd size.
  const QRect screen = form.Window()->screen()->availableGeometry();
  const QRect frame = form.Window()->frameGeometry();
  EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
}

struct SizeCase {
  int width, height;  // asked for
  bool atMinimum;     // below the constraints: the window stops at 200 x 200 outside
};

// A shown form whose size changes.
class ResizeTest : public ShownForm {};

class ClientSizeTest : public ResizeTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ClientSizeTest, OnResizeArrivesOnceAfterTheControlsFit) {
  const SizeCase& c = GetParam();
  // Drops the OnResize from the first show delivered in SetUp, so only the one from this resize is
  // counted.
  form->resizes.clear();
  Resize(c.width, c.height);
  ASSERT_EQ(form->resizes.size(), 1u);
  const TestForm::Resize& r = form->resizes[0];
  int width = c.width, height = c.height;
  // Below the constraints the size asked for can't be had: the frame stops at 200 x 200, and the
  // client size OnResize reported becomes the expected one for the remaining checks.
  if (c.atMinimum) {
    EXPECT_EQ(form->Window()->frameGeometry().size(), QSize(200, 200));
    width = r.clientWidth;
    height = r.clientHeight;
    EXPECT_LT(height, 200 - 10) << "the client area is smaller than the window";
  }
  EXPECT_EQ(r.clientWidth, width);
  EXPECT_EQ(r.clientHeight, height);
  // For 400 x 300 the board is 0, 0, 400, 280 and the status bar 0, 281, 400, 300.
  EXPECT_EQ(r.board, Rect(0, 0, width, height - 20)) << "all four edges anchored";
  EXPECT_EQ(r.statusBar, Rect(0, height - 19, width, height));
  // Checks Qt's own geometry as well, so the recorded bounds are the ones Qt shows.
  EXPECT_EQ(RealClientSize(*form), QSize(width, height));
  EXPECT_EQ(form->Component<TControl>("Board")->Widget()->geometry(),
            QRect(0, 0, width, height - 20));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClientSizeTest,
                         ::testing::Values(SizeCase{400, 300, false}, SizeCase{250, 220, false},
                                           SizeCase{688, 426, false}, SizeCase{50, 40, true}));

TEST_F(ResizeTest, AnUnchangedSizeDeliversNothing) {
  form->resizes.clear();
  // 300 x 200 is the client size SetUp left, so nothing changes and no OnResize is due.
  Resize(300, 200);
  EXPECT_TRUE(form->resizes.empty());
}

TEST_F(ResizeTest, AnchorsKeepTheirDistancesThroughAShrinkToNothingAndBack) {
  TestForm plain(Application, "TPLAIN");
  plain.Show();
  Application->ProcessMessages();
  auto bounds = [&](const char* name) { return TestForm::Bounds(plain.Component<TControl>(name)); };
  // Shrinking to 10 x 10 squeezes Stretched to width 0; growing to 220 x 190 then gives it back 10
  // from the left, top and right and 20 from the bottom, so its distances outlive the squeeze.
  plain.SetClientSize(10, 10);
  Application->ProcessMessages();
  EXPECT_EQ(bounds("Stretched").Width(), 0);
  plain.SetClientSize(220, 190);
  Application->ProcessMessages();
  EXPECT_EQ(bounds("Stretched"), Rect(10, 10, 210, 170));
  EXPECT_EQ(bounds("Corner"), Rect(190, 170, 210, 180)) << "right and bottom anchored: moves";
  EXPECT_EQ(bounds("Fixed"), Rect(5, 5, 15, 15));
  EXPECT_EQ(bounds("Bar"), Rect(0, 178, 220, 190));
}

TEST_F(ResizeTest, MinimisingReportsTheNormalSize) {
  form->resizes.clear();
  const TRect board = TestForm::Bounds(form->Component<TControl>("Board"));
  form->SetWindowState(wsMinimized);
  Application->ProcessMessages();
  EXPECT_EQ(form->WindowState(), wsMinimized);
  // The one OnResize while minimised reports the normal 300 x 200 client size and the board where
  // it was before.
  ASSERT_EQ(form->resizes.size(), 1u) << "minimising delivers OnResize";
  EXPECT_EQ(form->resizes[0].clientWidth, 300);
  EXPECT_EQ(form->resizes[0].clientHeight, 200);
  EXPECT_EQ(form->resizes[0].board, board);

  form->SetWindowState(wsNormal);
  Application->ProcessMessages();
  ASSERT_EQ(form->resizes.size(), 2u) << "restoring delivers OnResize";
  EXPECT_EQ(form->resizes[1].board, board);
}

TEST_F(ResizeTest, MaximisingDeliversTheLargerSize) {
  form->resizes.clear();
  form->SetWindowState(wsMaximized);
  Application->ProcessMessages();
  // back() is checked because maximising may deliver more than one OnResize; the last must match
  // the final client width.
  ASSERT_FALSE(form->resizes.empty());
  EXPECT_GT(form->resizes.back().clientWidth, 300);
  EXPECT_EQ(form->resizes.back().clientWidth, form->ClientWidth());
  EXPECT_EQ(form->resizes.back().board.Width(), form->ClientWidth());
}

TEST_F(ResizeTest, ASizeChangeDuringAModalBoxArrivesAsOneOnResizeAfterwards) {
  form->resizes.clear();
  // onBox runs for each of the two boxes below, so both resizes happen twice; the second time the
  // size is already 420 x 310, and still only one OnResize follows.
  onBox = [&](const ModalBox&) {
    Resize(400, 300);
    Resize(420, 310);
    EXPECT_TRUE(form->resizes.empty()) << "no resize reaches the form under a modal box";
    EXPECT_EQ(form->ClientWidth(), 420) << "the controls follow the window all the same";
  };
  // From inside a command, as the program's size warnings come.
  form->onClick = [&](TObject*) {
    ShowModalBox(ModalBox{kWidthTooSmallWarning, "迷路", ModalBoxKind::Custom});
    ShowModalBox(ModalBox{kHeightTooSmallWarning, "迷路", ModalBoxKind::Custom});
    EXPECT_TRUE(form->resizes.empty()) << "not inside the command that showed the box";
  };
  form->Menu()->Find("N1")->Click();
  // The held OnResize arrives once the command has returned and messages are processed, with the
  // board at 420 x 290.
  Application->ProcessMessages();
  ASSERT_EQ(form->resizes.size(), 1u);
  EXPECT_EQ(form->resizes[0].clientWidth, 420);
  EXPECT_EQ(form->resizes[0].clientHeight, 310);
  EXPECT_EQ(form->resizes[0].board, Rect(0, 0, 420, 290));
}

TEST_F(ResizeTest, AResizeDuringOnResizeIsDeliveredOnceAfterItAndNotInside) {
  form->resizes.clear();
  int calls = 0;
  form->onResize = [&] {
    // Only the first call resizes; without the count, each nested resize would start another.
    if (++calls != 1) return;
    // A nested loop inside the handler, as a size warning runs one.
    Resize(360, 260);
  };
  Resize(340, 240);
  // deepestResize is the greatest nesting of the Resized handler, so 1 means the 360 x 260 resize
  // waited for the first handler to return.
  EXPECT_EQ(form->deepestResize, 1) << "never delivered inside the running OnResize";
  ASSERT_EQ(form->resizes.size(), 2u);
  EXPECT_EQ(form->resizes[0].clientWidth, 340);
  EXPECT_EQ(form->resizes[1].clientWidth, 360);
  EXPECT_EQ(form->resizes[1].board, Rect(0, 0, 360, 240));
}

TEST_F(ResizeTest, AResizeUnderAModalOpenedByOnResizeArrivesAfterBoth) {
  form->resizes.clear();
  int calls = 0;
  form->onResize = [&] {
    if (++calls == 1) ShowModalBox(ModalBox{kWidthTooSmallWarning, "迷路", ModalBoxKind::Custom});
  };
  // The resize is made inside a box shown from inside OnResize, two levels down, yet it arrives as
  // the second OnResize after both have returned.
  onBox = [&](const ModalBox&) { Resize(380, 280); };
  Resize(330, 230);
  EXPECT_EQ(form->deepestResize, 1);
  ASSERT_EQ(form->resizes.size(), 2u);
  EXPECT_EQ(form->resizes[1].clientWidth, 380);
}

TEST_F(ResizeTest, AnExceptionFromOnResizeIsShownOnce) {
  // The exception's text is shown in one box and does not escape the resize; clearing onResize
  // afterwards lets the next OnResize record normally.
  form->onResize = [] { throw Exception("バグです。"); };
  Resize(310, 210);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "バグです。");
  form->onResize = nullptr;
  Resize(320, 220);
  EXPECT_EQ(form->resizes.back().clientWidth, 320) << "later resizes still arrive";
}

}  // namespace
