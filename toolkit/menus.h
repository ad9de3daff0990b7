// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classes.h"

class QAction;
class QMenu;
class QMenuBar;

// A shortcut value: the virtual-key code in the low byte, plus scCtrl for Ctrl (113 is F2,
// 16465 is Ctrl+Q).
using TShortCut = int;
constexpr TShortCut scCtrl = 0x4000;

// The key a shortcut value stands for, in Qt's portable text ("F2", "Ctrl+Q"); empty for 0.
std::string ShortCutToText(TShortCut shortcut);

// A menu entry. Its caption marks the access key with "&". A top-level item without sub-items
// runs its handler when chosen on the menu bar.
class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TShortCut ShortCut() const { return shortcut_; }
  void SetShortCut(TShortCut shortcut);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index).get(); }
  void Add(std::unique_ptr<TMenuItem> item);
  // Runs OnClick as a command through the guard (dispatch.h), as choosing the item does:
  // nothing happens while a modal box or dialog runs.
  void Click();
  TNotifyEvent OnClick;
  QAction* Action() const { return action_.get(); }

 private:
  std::string caption_;
  TShortCut shortcut_ = 0;
  std::vector<std::unique_ptr<TMenuItem>> items_;
  std::unique_ptr<QMenu> menu_;      // the sub-menu, made with the first sub-item
  std::unique_ptr<QAction> action_;  // this item in its parent's menu or on the menu bar
};

// The menu bar of a form; its items are the top-level menus.
class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index).get(); }
  void Add(std::unique_ptr<TMenuItem> item);
  // Every item of the tree with that name, or null.
  TMenuItem* Find(const std::string& name) const;
  // Shows the items on a window's menu bar, which must outlive this menu.
  void Attach(QMenuBar* bar);

 private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
  QMenuBar* bar_ = nullptr;
};
