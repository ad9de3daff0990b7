// SPDX-License-Identifier: MIT
#include "menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "base/exception.h"
#include "dispatch.h"

namespace {

// Together with scCtrl from the header, these are the only modifier bits above the key byte that a
// valid value may carry.
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scAlt = 0x8000;

// The Qt key of a virtual-key code, or 0 for codes no menu of ours uses.
int VirtualKeyToQt(int vk) {
  // Virtual keys 0x70 to 0x87 run in order like Qt's function keys, so an offset maps them: 113
  // (0x71) gives Key_F2.
  if (vk >= 0x70 && vk <= 0x87) return Qt::Key_F1 + (vk - 0x70);
  // Letter and digit virtual keys equal their uppercase ASCII codes, so an offset maps them as
  // well.
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  switch (vk) {
    case 0x08:
      return Qt::Key_Backspace;
    case 0x09:
      return Qt::Key_Tab;
    case 0x0D:
      return Qt::Key_Return;
    case 0x1B:
      return Qt::Key_Escape;
    case 0x20:
      return Qt::Key_Space;
    case 0x21:
      return Qt::Key_PageUp;
    case 0x22:
      return Qt::Key_PageDown;
    case 0x23:
      return Qt::Key_End;
    case 0x24:
      return Qt::Key_Home;
    case 0x25:
      return Qt::Key_Left;
    case 0x26:
      return Qt::Key_Up;
    case 0x27:
      return Qt::Key_Right;
    case 0x28:
      return Qt::Key_Down;
    case 0x2D:
      return Qt::Key_Insert;
    case 0x2E:
      return Qt::Key_Delete;
    default:
      return 0;
  }
}

QKeySequence ShortCutToKeySequence(TShortCut shortcut) {
  // Rejects zero, negatives and any bit outside the key byte and the three modifiers. For example,
  // 16465 is 0x4051: Ctrl (0x4000) plus 0x51 ('Q'), which gives Ctrl+Q.
  if (shortcut <= 0 || (shortcut & ~(0xFF | scShift | scCtrl | scAlt)) != 0) return {};
  int key = VirtualKeyToQt(shortcut & 0xFF);
  if (key == 0) return {};
  Qt::KeyboardModifiers modifiers;
  if (shortcut & scShift) modifiers |= Qt::ShiftModifier;
  if (shortcut & scCtrl) modifiers |= Qt::ControlModifier;
  if (shortcut & scAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace

std::string ShortCutToText(TShortCut shortcut) {
  // A zero or invalid value gives an empty sequence, and so empty text.
  return ShortCutToKeySequence(shortcut).toString(QKeySequence::PortableText).toStdString();
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(std::make_unique<QAction>()) {
  // The action itself is the connection's context, so the connection goes with action_. Choosing
  // the item takes the same guarded path as a call to Click.
  QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] { Click(); });
}

TMenuItem::~TMenuItem() {
  // Sub-items first: their actions leave this item's menu before it goes.
  items_.clear();
  // The action drops its pointer to the sub-menu before menu_ destroys the menu, and the action
  // goes last.
  if (menu_) action_->setMenu(static_cast<QMenu*>(nullptr));
  menu_.reset();
  action_.reset();
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  // Qt marks access keys with "&" too.
  action_->setText(QString::fromStdString(caption));
  // A sub-menu made earlier has its title changed as well, so the caption shows on the menu too.
  if (menu_) menu_->setTitle(action_->text());
}

void TMenuItem::SetShortCut(TShortCut shortcut) {
  QKeySequence sequence = ShortCutToKeySequence(shortcut);
  // A nonzero value that maps to no key throws before any field changes, so the item keeps its old
  // shortcut. Zero clears the shortcut.
  if (shortcut != 0 && sequence.isEmpty())
    throw Exception("ショートカット値 " + std::to_string(shortcut) + " はキーになりません。");
  shortcut_ = shortcut;
  action_->setShortcut(sequence);
  // Window-wide, also while the menu holding the item is closed.
  action_->setShortcutContext(Qt::WindowShortcut);
}

void TMenuItem::Add(std::unique_ptr<TMenuItem> item) {
  if (!menu_) {
    menu_ = std::make_unique<QMenu>();
    menu_->setTitle(action_->text());
    // The first sub-item turns this item into a sub-menu, which its action opens from then on.
    action_->setMenu(menu_.get());
  }
  menu_->addAction(item->Action());
  // The item is owned here; the QMenu only lists its action.
  items_.push_back(std::move(item));
}

void TMenuItem::Click() { DispatchCommand(OnClick, this); }

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner) {}

TMainMenu::~TMainMenu() = default;

void TMainMenu::Add(std::unique_ptr<TMenuItem> item) {
  // Before Attach, items are only stored, and Attach puts them on the bar. After Attach, each new
  // item goes on the bar at once.
  if (bar_) bar_->addAction(item->Action());
  items_.push_back(std::move(item));
}

void TMainMenu::Attach(QMenuBar* bar) {
  bar_ = bar;
  for (const auto& item : items_) bar_->addAction(item->Action());
}

namespace {

// Depth-first in menu order: an item's sub-items are searched before its later siblings, so the
// first match in menu order is returned.
TMenuItem* FindIn(const TMenuItem* parent, const std::string& name) {
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (item->Name() == name) return item;
    if (TMenuItem* found = FindIn(item, name)) return found;
  }
  return nullptr;
}

}  // namespace

TMenuItem* TMainMenu::Find(const std::string& name) const {
  for (const auto& item : items_) {
    if (item->Name() == name) return item.get();
    if (TMenuItem* found = FindIn(item.get(), name)) return found;
  }
  return nullptr;
}
