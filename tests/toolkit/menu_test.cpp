// SPDX-License-Identifier: MIT
// Menus from the description: captions with access keys, stored shortcut values, and commands
// reaching their handlers through the guard, and none while a modal box is open.
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QTest>

#include "base/exception.h"
#include "toolkit/menus.h"
#include "window_test_support.h"

namespace {

// `value` is the stored shortcut number, `text` its displayed name, and `key` the Qt key
// combination the menu item's action should receive.
struct ShortCutCase {
  TShortCut value;
  const char* text;
  QKeyCombination key;
};

class ShortCutTest : public ::testing::TestWithParam<ShortCutCase> {};

TEST_P(ShortCutTest, AStoredValueStandsForItsKey) {
  const ShortCutCase& c = GetParam();
  EXPECT_EQ(ShortCutToText(c.value), c.text);
  TMenuItem item(nullptr);
  item.SetShortCut(c.value);
  // The stored value comes back unchanged, and the action's `QKeySequence` matches the expected
  // key.
  EXPECT_EQ(item.ShortCut(), c.value);
  EXPECT_EQ(item.Action()->shortcut(), QKeySequence(c.key));
}

INSTANTIATE_TEST_SUITE_P(
    Program, ShortCutTest,
    ::testing::Values(ShortCutCase{113, "F2", QKeyCombination(Qt::Key_F2)},
                      ShortCutCase{114, "F3", QKeyCombination(Qt::Key_F3)},
                      ShortCutCase{115, "F4", QKeyCombination(Qt::Key_F4)},
                      ShortCutCase{16465, "Ctrl+Q", QKeyCombination(Qt::CTRL, Qt::Key_Q)},
                      ShortCutCase{16451, "Ctrl+C", QKeyCombination(Qt::CTRL, Qt::Key_C)},
                      ShortCutCase{0x2000 | 0x8000 | 0x2E, "Alt+Shift+Del",
                                   QKeyCombination(Qt::SHIFT | Qt::ALT, Qt::Key_Delete)}));

TEST(ShortCutValueTest, ValuesThatAreNoKeyAreRefused) {
  // Each refused value leaves the item's shortcut at 0, throws `Exception` from `SetShortCut`, and
  // gives empty text. 0x4000 carries no key at all, and 0x1000 and 0x10000 are bits that none of
  // the accepted values use.
  for (TShortCut value : {255, 0x1000 | 113, 0x4000, -1, 0x10000 | 113}) {
    EXPECT_EQ(ShortCutToText(value), "") << value;
    TMenuItem item(nullptr);
    EXPECT_THROW(item.SetShortCut(value), Exception) << value;
    EXPECT_EQ(item.ShortCut(), 0);
  }
  // 0 means no shortcut and has empty text.
  EXPECT_EQ(ShortCutToText(0), "");
}

struct CaptionCase {
  const char* item;
  const char* caption;
  QKeyCombination accessKey;
};

class CaptionTest : public ShownForm, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, CaptionsKeepTheirAccessKeys) {
  const CaptionCase& c = GetParam();
  TMenuItem* item = form->Menu()->Find(c.item);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Caption(), c.caption);
  EXPECT_EQ(item->Action()->text().toStdString(), c.caption);
  // `QKeySequence::mnemonic` reads the letter after "&" as Alt plus that letter, so the access key
  // survives into the Qt action's text.
  EXPECT_EQ(QKeySequence::mnemonic(item->Action()->text()), QKeySequence(c.accessKey));
}

INSTANTIATE_TEST_SUITE_P(
    Items, CaptionTest,
    ::testing::Values(CaptionCase{"F1", "ファイル(&F)", QKeyCombination(Qt::ALT, Qt::Key_F)},
                      CaptionCase{"N1", "新規(&N)", QKeyCombination(Qt::ALT, Qt::Key_N)},
                      CaptionCase{"S1", "ゆっくり作る(&S)", QKeyCombination(Qt::ALT, Qt::Key_S)},
                      CaptionCase{"X1", "終了(&X)", QKeyCombination(Qt::ALT, Qt::Key_X)},
                      CaptionCase{"C1", "コピー(&C)", QKeyCombination(Qt::ALT, Qt::Key_C)},
                      CaptionCase{"H1", "ヘルプ(&H)", QKeyCombination(Qt::ALT, Qt::Key_H)}));

class MenuTest : public ShownForm {};

TEST_F(MenuTest, TheMenuBarHoldsTheTopLevelItemsInOrder) {
  QMenuBar* bar = form->Window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> actions = bar->actions();
  // There are three top-level items; the middle one is not checked here.
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0], form->Menu()->Find("F1")->Action());
  EXPECT_EQ(actions[2], form->Menu()->Find("H1")->Action());
  EXPECT_NE(actions[0]->menu(), nullptr) << "ファイル opens its menu";
  // H1 has no submenu, so its action sits on the bar as a plain command.
  EXPECT_EQ(actions[2]->menu(), nullptr) << "ヘルプ is a command on the bar";
  ASSERT_EQ(form->Menu()->Find("F1")->Count(), 4);
  // X1 is the last of the four File items.
  EXPECT_EQ(actions[0]->menu()->actions().at(3), form->Menu()->Find("X1")->Action());
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* item;
};

TEST_F(MenuTest, ShortcutsReachTheirHandlers) {
  // The test waits until the window is active, so the window's shortcuts can fire.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
  const KeyCase keys[] = {{Qt::Key_F2, Qt::NoModifier, "N1"},
                          {Qt::Key_F3, Qt::NoModifier, "S1"},
                          {Qt::Key_F4, Qt::NoModifier, "A1"},
                          {Qt::Key_Q, Qt::ControlModifier, "X1"},
                          {Qt::Key_C, Qt::ControlModifier, "C1"}};
  for (const KeyCase& k : keys) {
    form->clicks.clear();
    QTest::keyClick(form->Window(), k.key, k.modifiers);
    // Messages are processed before checking, so that queued handling has run.
    Application->ProcessMessages();
    EXPECT_EQ(form->clicks, std::vector<std::string>{k.item}) << k.item;
  }
}

TEST_F(MenuTest, AShortcutWhoseHandlerThrowsShowsOneBox) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
  // Every command now throws. F2 must yield one box, and after the handler is cleared, F3 must be
  // handled as usual.
  form->onClick = [](TObject*) { throw Exception("バグです。"); };
  QTest::keyClick(form->Window(), Qt::Key_F2);
  Application->ProcessMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "バグです。");
  EXPECT_EQ(boxes[0].caption, "迷路");
  form->onClick = nullptr;
  QTest::keyClick(form->Window(), Qt::Key_F3);
  Application->ProcessMessages();
  EXPECT_EQ(form->clicks.back(), "S1") << "the next command is handled";
}

TEST_F(MenuTest, ATopLevelItemWithoutSubItemsRunsWhenChosenOnTheBar) {
  QMenuBar* bar = form->Window()->findChild<QMenuBar*>();
  QAction* help = form->Menu()->Find("H1")->Action();
  // Clicking H1's title runs it directly, because it opens no menu.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(help).center());
  Application->ProcessMessages();
  EXPECT_EQ(form->clicks, std::vector<std::string>{"H1"});
}

TEST_F(MenuTest, ItemsWithoutHandlerDoNothing) {
  // F1 has no handler of its own, so `Click` does nothing and shows no box.
  form->Menu()->Find("F1")->Click();
  EXPECT_TRUE(form->clicks.empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MenuTest, NoMenuCommandReachesTheFormUnderAModalBox) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
  // While the modal box is open, all three routes are tried: a direct `Click`, the F3 shortcut,
  // and triggering the action. None of them may reach the form.
  onBox = [&](const ModalBox&) {
    form->Menu()->Find("N1")->Click();
    QTest::keyClick(form->Window(), Qt::Key_F3);
    form->Menu()->Find("N1")->Action()->trigger();
  };
  ShowModalBox(ModalBox{"待って", "迷路", ModalBoxKind::Custom});
  Application->ProcessMessages();
  EXPECT_TRUE(form->clicks.empty());
  // Once the box has closed, a click reaches the form again.
  form->Menu()->Find("N1")->Click();
  EXPECT_EQ(form->clicks, std::vector<std::string>{"N1"}) << "commands come again afterwards";
}

}  // namespace
