// SPDX-License-Identifier: MIT
// What a form and an image control report of the keyboard and the pointer, and the image's
// overlay, drawn on the screen over its picture.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/exception.h"
#include "toolkit/dispatch.h"
#include "toolkit/menus.h"
#include "window_test_support.h"

namespace {

class InputTest : public ShownForm {
 protected:
  void SetUp() override {
    ShownForm::SetUp();
    // `board` is the form's image control named "Board", which every test here reports on.
    board = form->Component<TImage>("Board");
  }

  // Sends a key press to the window; true when the window took it.
  bool Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
    // A `QKeyEvent` starts out accepted. Clearing that first makes `isAccepted()` tell only
    // whether some receiver took the key.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
    event.ignore();
    QApplication::sendEvent(form->Window(), &event);
    return event.isAccepted();
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    // The event carries its position in the control and the matching global position. Shift is
    // held on every event, so it appears in each recorded shift state.
    QMouseEvent event(type, QPointF(at), board->Widget()->mapToGlobal(QPointF(at)), button, held,
                      Qt::ShiftModifier);
    QApplication::sendEvent(board->Widget(), &event);
  }

  TImage* board = nullptr;
};

TEST_F(InputTest, TheFormsKeysReachItAsCommands) {
  std::vector<std::pair<int, TShiftState>> keys;
  // Setting `key` to 0 marks a key as used. Up is left unchanged, so `Key` reports it as not
  // taken. Down throws, to show that the exception goes through the guard.
  form->OnKeyDown = [&](TObject* sender, uint16_t& key, TShiftState shift) {
    EXPECT_EQ(sender, form.get());
    keys.push_back({key, shift});
    if (key == VK_DOWN) throw Exception("下へは行けません。");
    if (key != VK_UP) key = 0;  // used
  };
  EXPECT_TRUE(Key(Qt::Key_Left));
  EXPECT_TRUE(Key(Qt::Key_Right, Qt::ShiftModifier));
  EXPECT_FALSE(Key(Qt::Key_Up, Qt::ControlModifier)) << "a key the handler left unused";
  EXPECT_TRUE(Key(Qt::Key_Home));
  EXPECT_TRUE(Key(Qt::Key_Escape));
  EXPECT_TRUE(Key(Qt::Key_A));
  // Shift+J arrives as the capital's code 'J' together with `ssShift`.
  EXPECT_TRUE(Key(Qt::Key_J, Qt::ShiftModifier)) << "a letter by its capital's code";
  // With NumLock on, the keypad 6 arrives as `VK_NUMPAD6`, and the keypad modifier does not appear
  // in the shift state.
  EXPECT_TRUE(Key(Qt::Key_6, Qt::KeypadModifier)) << "the number pad with NumLock on";
  EXPECT_FALSE(Key(Qt::Key_F5)) << "other keys are not the form's";
  EXPECT_FALSE(Key(Qt::Key_1)) << "nor the digits above the letters";
  {
    const ModalScope modal;
    // While a modal scope is open, the Left press reaches no handler: the expected list below
    // holds only one `VK_LEFT`.
    Key(Qt::Key_Left);  // no commands while a modal box is open
  }
  Key(Qt::Key_Down);
  // There are nine entries. F5, the digit 1 and the Left pressed under the modal scope are absent,
  // and Down comes last, where it threw.
  EXPECT_EQ(keys, (std::vector<std::pair<int, TShiftState>>{{VK_LEFT, 0},
                                                            {VK_RIGHT, ssShift},
                                                            {VK_UP, ssCtrl},
                                                            {VK_HOME, 0},
                                                            {VK_ESCAPE, 0},
                                                            {'A', 0},
                                                            {'J', ssShift},
                                                            {VK_NUMPAD6, 0},
                                                            {VK_DOWN, 0}}));
  ASSERT_EQ(boxes.size(), 1u) << "through the guard";
  EXPECT_EQ(boxes[0].text, "下へは行けません。");
}

// After any use of the menu bar, by keyboard or pointer, the keyboard is the form's again: a
// plain letter and Esc reach OnKeyDown, and only Alt with a letter is the menu's. Keys go the way
// the window system sends them, to whatever has the focus, shortcuts first.
TEST_F(InputTest, TheKeysComeBackToTheFormAfterTheMenuBar) {
  QWindow* window = form->Window()->windowHandle();
  QMenuBar* bar = static_cast<QMainWindow*>(form->Window())->menuBar();
  // The keys are sent to the `QWindow`, so they travel the way real input does, shortcuts first.
  // Messages are processed after each key, so a menu opens or closes before the next key arrives.
  const auto type = [&](std::initializer_list<QKeyCombination> keys) {
    for (const QKeyCombination key : keys) {
      QTest::keyClick(window, key.key(), key.keyboardModifiers());
      Application->ProcessMessages();
    }
  };
  const auto openFileMenuByPointer = [&] {
    // This clicks the centre of the File menu's title on the menu bar.
    const QRect file = bar->actionGeometry(form->Menu()->Items(0)->Action());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, file.center());
    Application->ProcessMessages();
  };
  struct Case {
    const char* name;
    std::function<void()> use;
  };
  const Case cases[] = {
      {"a tap of Alt, then Esc", [&] { type({Qt::Key_Alt, Qt::Key_Escape}); }},
      {"a tap of Alt, then another", [&] { type({Qt::Key_Alt, Qt::Key_Alt}); }},
      {"Alt+F closed with Esc", [&] { type({Qt::ALT | Qt::Key_F, Qt::Key_Escape, Qt::Key_Escape}); }},
      {"Alt+F, an item chosen with Return", [&] { type({Qt::ALT | Qt::Key_F, Qt::Key_Return}); }},
      {"a menu opened by the pointer, closed with Esc",
       [&] {
         openFileMenuByPointer();
         type({Qt::Key_Escape, Qt::Key_Escape});
       }},
      {"a menu opened by the pointer, closed by a click on the board",
       [&] {
         openFileMenuByPointer();
         // The click lands at x = -20 relative to the open popup, outside it over the board. A
         // click outside a popup closes it.
         QTest::mouseClick(QApplication::activePopupWidget(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(-20, 100));
         Application->ProcessMessages();
       }},
  };
  std::vector<uint16_t> keys;
  form->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
    keys.push_back(key);
    // The handler claims every key, so a key that reaches the form is consumed there.
    key = 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing `clicks` lets `back()` below reflect only this case's Alt+H.
    form->clicks.clear();
    c.use();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is still open";
    keys.clear();
    // F and H are access keys on the bar. Pressed without Alt they must still reach the form,
    // together with Esc and Right.
    type({Qt::Key_H, Qt::Key_F, Qt::Key_Escape, Qt::Key_Right});
    EXPECT_EQ(keys, (std::vector<uint16_t>{'H', 'F', VK_ESCAPE, VK_RIGHT}))
        << "the menu bar took some";
    type({Qt::ALT | Qt::Key_H});
    // H1 has no submenu, so Alt+H runs it at once and records "H1".
    EXPECT_EQ(form->clicks.back(), "H1") << "Alt with the access key is the menu's";
  }
}

TEST_F(InputTest, TheFormHearsWhenItIsLeftOrMinimisedAndWhenItIsBack) {
  int left = 0, back = 0;
  form->OnDeactivate = [&](TObject* sender) {
    EXPECT_EQ(sender, form.get());
    ++left;
  };
  form->OnActivate = [&](TObject* sender) {
    EXPECT_EQ(sender, form.get());
    ++back;
  };
  // The activation events are sent directly. Minimising through `SetWindowState` must also count
  // as leaving, while restoring adds no further leave.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(form->Window(), &deactivate);
  EXPECT_EQ(left, 1);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form->Window(), &activate);
  EXPECT_EQ(back, 1);
  form->SetWindowState(wsMinimized);
  Application->ProcessMessages();
  EXPECT_EQ(left, 2);
  form->SetWindowState(wsNormal);
  Application->ProcessMessages();
  EXPECT_EQ(left, 2) << "restoring is no leaving";
}

TEST_F(InputTest, ARepeatedKeyWaitsForTheRepaint) {
  int keys = 0;
  form->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { ++keys; };
  // Invalidating part of the board keeps `PaintPending()` true until the message loop has painted
  // it.
  board->InvalidateRect(Rect(10, 10, 20, 20));
  ASSERT_TRUE(board->PaintPending());
  // An auto-repeated press is dropped while a repaint is pending, so repeats cannot run ahead of
  // what is on screen.
  Key(Qt::Key_Left, Qt::NoModifier, true);
  EXPECT_EQ(keys, 0) << "dropped: the repaint is still to come";
  Key(Qt::Key_Left);
  EXPECT_EQ(keys, 1) << "a fresh press always counts";
  // Processing messages performs the repaint, after which a repeated press counts again.
  Application->ProcessMessages();
  EXPECT_FALSE(board->PaintPending());
  Key(Qt::Key_Left, Qt::NoModifier, true);
  EXPECT_EQ(keys, 2);

  // A rectangle wholly outside the control, here at negative coordinates, leaves nothing to
  // repaint.
  board->InvalidateRect(Rect(-50, -50, -10, -10));
  EXPECT_FALSE(board->PaintPending()) << "nothing of the control to repaint";
}

TEST_F(InputTest, ThePointerReachesTheImageInItsOwnCoordinates) {
  std::vector<std::string> events;
  const auto record = [&](const char* what) {
    // The returned handler keeps `events` by reference and its label by value. Each entry records
    // the button, the shift state and the coordinates as numbers, so one string comparison checks
    // all of them.
    return [&events, what, this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                 int y) {
      EXPECT_EQ(sender, board);
      events.push_back(std::string(what) + " " + std::to_string(button) + " " +
                       std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
    };
  };
  board->OnMouseDown = record("down");
  board->OnMouseUp = record("up");
  board->OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
    events.push_back("move " + std::to_string(shift) + " " + std::to_string(x) + "," +
                     std::to_string(y));
  };
  Mouse(QEvent::MouseButtonPress, QPoint(5, 6), Qt::LeftButton, Qt::LeftButton);
  // A move outside the control is reported with its own out-of-range coordinates, (-3, 400),
  // without clipping.
  Mouse(QEvent::MouseMove, QPoint(-3, 400), Qt::NoButton, Qt::LeftButton);
  {
    const ModalScope modal;
    // A move made under the modal scope is not recorded.
    Mouse(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
  }
  Mouse(QEvent::MouseButtonRelease, QPoint(7, 8), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(events, (std::vector<std::string>{"down 0 9 5,6", "move 9 -3,400", "up 0 1 7,8"}));
}

TEST_F(InputTest, TheOverlayIsDrawnOverThePictureOnTheScreenOnly) {
  auto picture = std::make_unique<TBitmap>();
  picture->SetWidth(100);
  picture->SetHeight(50);
  // The picture is 100 by 50. The check at (30, 30) expects white there, so a fresh bitmap is
  // white.
  board->SetPicture(std::move(picture));
  std::vector<TRect> areas;
  board->SetOverlay([&](TOverlayCanvas& canvas, const TRect& area) {
    areas.push_back(area);
    canvas.FillRect(Rect(10, 10, 20, 20), 0x123456);
    canvas.FillEllipse(Rect(40, 10, 60, 30), 0xABCDEF);
  });
  // `grab()` renders the widget as it appears on screen, overlay included.
  const QImage screen = board->Widget()->grab().toImage();
  // Masking with 0xFFFFFF drops the alpha byte of the pixel value.
  EXPECT_EQ(screen.pixel(15, 15) & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(screen.pixel(50, 20) & 0xFFFFFF, 0xABCDEFu);
  EXPECT_EQ(screen.pixel(30, 30) & 0xFFFFFF, 0xFFFFFFu) << "the white picture around it";
  EXPECT_EQ(board->Picture()->ToImage().pixel(15, 15) & 0xFFFFFF, 0xFFFFFFu)
      << "the picture itself keeps no overlay";
  ASSERT_FALSE(areas.empty());

  // The paints still pending from setup are flushed and their areas discarded. One later
  // invalidation must then produce exactly one overlay call, covering only that rectangle.
  areas.clear();
  Application->ProcessMessages();
  areas.clear();
  board->InvalidateRect(Rect(10, 10, 20, 20));
  Application->ProcessMessages();
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0], Rect(10, 10, 20, 20)) << "only the part asked for";
}

// Many parts at once, a restart's thousands of cells: one repaint of exactly their union.
TEST_F(InputTest, ManyPartsRepaintAtOnce) {
  struct Painted : QObject {
    QRegion region;
    int paints = 0;
    // The filter collects the union of all paint regions and counts the paint events. It returns
    // false so that the overlay still paints normally.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        region += static_cast<QPaintEvent*>(event)->region();
        ++paints;
      }
      return false;
    }
  } painted;
  board->SetPicture(std::make_unique<TBitmap>());
  board->SetOverlay([](TOverlayCanvas&, const TRect&) {});
  Application->ProcessMessages();
  // The overlay is taken to be the first child widget of the board's widget.
  QWidget* overlay = board->Widget()->findChildren<QWidget*>().front();
  overlay->installEventFilter(&painted);
  std::vector<TRect> cells;
  QRegion expected;
  for (int i = 0; i < 2000; ++i) {  // a staircase: no two cells join into one rectangle
    // For example, i=0 gives (0,0), i=1 gives (5,5), i=100 gives (0,10) and i=101 gives (5,15).
    // Neighbouring cells touch only at corners, so the region cannot merge them into one
    // rectangle.
    const int x = i % 100 * 5, y = i / 100 * 10 + i % 100 % 2 * 5;
    cells.push_back(Rect(x, y, x + 5, y + 5));
    expected += QRect(x, y, 5, 5);
  }
  // A cell outside the control adds nothing to the repaint.
  cells.push_back(Rect(-50, -50, -10, -10));  // outside: nothing
  board->InvalidateRects(cells);
  EXPECT_TRUE(board->PaintPending());
  Application->ProcessMessages();
  EXPECT_EQ(painted.paints, 1);
  // A single paint event must cover the union of all cells, clipped to the overlay's own
  // rectangle.
  EXPECT_EQ(painted.region, expected & overlay->rect());
  // An empty list leaves nothing pending.
  board->InvalidateRects({});
  EXPECT_FALSE(board->PaintPending()) << "nothing to repaint";
}

TEST_F(InputTest, TheStatusBarShowsOneLineOfText) {
  auto* bar = form->Component<TStatusBar>("StatusBar1");
  EXPECT_EQ(bar->SimpleText(), "");
  bar->SetSimpleText("歩数 3");
  EXPECT_EQ(bar->SimpleText(), "歩数 3");
  const auto* label = bar->Widget()->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), "歩数 3");
  // Setting the text must not disable the size grip.
  EXPECT_TRUE(static_cast<QStatusBar*>(bar->Widget())->isSizeGripEnabled()) << "the grip stays";
  bar->SetSimpleText("");
  EXPECT_EQ(label->text().toStdString(), "");
}

// A text too wide for the strip loses its last parts first, then is cut short; the whole is the
// strip's tooltip, and it fits again when the strip changes size.
TEST_F(InputTest, ATooWideStatusTextKeepsItsFirstParts) {
  auto* bar = form->Component<TStatusBar>("StatusBar1");
  // The parts are separated by ideographic spaces. The plain spaces inside `first` never split it:
  // when `first` itself does not fit, it is cut short with an ellipsis instead.
  const QString first = "ゴール！ 歩数 212（最短 148）長い長い長い長い最初の部分";
  const QString whole = first + "　時間 1:07　ベスト 1:02";
  bar->SetSimpleText(whole.toStdString());
  const auto* label = bar->Widget()->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  const QFontMetrics metrics(label->font());
  // The form's width that leaves the text this much room.
  Resize(800, 200);
  // `extra` is the form width that is not text room. Resizing to room + extra is then expected to
  // give exactly that room, which the `ASSERT_EQ` in the loop checks.
  const int extra = form->ClientWidth() - label->contentsRect().width();
  struct Case {
    int room;
    QString shown;  // empty: the first part, cut short with "…"
  };
  // The widths, in order, are: all fits; the last part is dropped; a near fit; only the first part
  // fits; not even the first part fits; all fits again after the strip has shrunk.
  const Case cases[] = {
      {metrics.horizontalAdvance(whole) + 50, whole},
      {metrics.horizontalAdvance(whole) - 5, first + "　時間 1:07"},
      {metrics.horizontalAdvance(first + "　時間 1:07") + 5, first + "　時間 1:07"},
      {metrics.horizontalAdvance(first) + 5, first},
      {metrics.horizontalAdvance(first) - 20, ""},
      {metrics.horizontalAdvance(whole) + 5, whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Resize(c.room + extra, 200);
    ASSERT_EQ(label->contentsRect().width(), c.room);
    if (c.shown.isEmpty()) {
      // The shown text ends with an ellipsis, and what precedes the ellipsis must be a prefix of
      // the first part.
      EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
      EXPECT_TRUE(first.startsWith(label->text().chopped(1)));
    } else {
      EXPECT_EQ(label->text().toStdString(), c.shown.toStdString());
    }
    // Whatever is shown, the tooltip and `SimpleText()` always keep the whole text.
    EXPECT_EQ(bar->Widget()->toolTip().toStdString(), whole.toStdString());
    EXPECT_EQ(bar->SimpleText(), whole.toStdString());
  }
}

}  // namespace
