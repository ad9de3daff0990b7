// SPDX-License-Identifier: MIT
#include "form_builder.h"

#include "controls.h"
#include "dialogs.h"
#include "form_description.h"
#include "menus.h"
#include "timer.h"

namespace {

// Builds one menu item and, recursively, all of its submenu items in description order. Each
// item's OnClick is looked up by name in the handler table, and the item's name labels any message
// about a missing handler.
std::unique_ptr<TMenuItem> BuildItem(TForm& form, const MenuItemDescription& description,
                                     const TEventTable& handlers, const std::string& resourceName) {
  auto item = std::make_unique<TMenuItem>(&form);
  item->SetName(description.name);
  item->SetCaption(description.caption);
  item->SetShortCut(description.shortCut);
  item->OnClick =
      FindHandler(handlers, description.onClick, resourceName, "メニュー項目 " + description.name);
  for (const MenuItemDescription& sub : description.items)
    item->Add(BuildItem(form, sub, handlers, resourceName));
  return item;
}

// Only called for Image and StatusBar entries, so every kind other than Image is built as a status
// bar.
std::unique_ptr<TControl> BuildControl(TForm& form, const ComponentDescription& c) {
  std::unique_ptr<TControl> control;
  if (c.kind == ComponentClass::Image) {
    control = std::make_unique<TImage>(&form);
  } else {
    auto bar = std::make_unique<TStatusBar>(&form);
    bar->SetSizeGrip(c.sizeGrip);
    control = std::move(bar);
  }
  // Anchors and Align are optional in the description; when either is absent, the control keeps
  // its own default.
  if (c.anchors) control->SetAnchors(*c.anchors);
  if (c.align) control->SetAlign(*c.align);
  control->SetBounds(c.left, c.top, c.width, c.height);
  return control;
}

}  // namespace

std::unique_ptr<TComponent> BuildComponent(TForm& form, const ComponentDescription& c,
                                           const TEventTable& handlers,
                                           const std::string& resourceName) {
  switch (c.kind) {
    case ComponentClass::Image:
    case ComponentClass::StatusBar:
      return BuildControl(form, c);
    case ComponentClass::MainMenu: {
      auto mainMenu = std::make_unique<TMainMenu>(&form);
      for (const MenuItemDescription& item : c.items)
        mainMenu->Add(BuildItem(form, item, handlers, resourceName));
      return mainMenu;
    }
    case ComponentClass::Timer: {
      auto timer = std::make_unique<TTimer>(&form);
      // Kept disabled while the interval and OnTimer are set, so the description's Enabled value
      // is applied only once both are in place.
      timer->SetEnabled(false);
      timer->SetInterval(c.interval);
      timer->OnTimer = FindHandler(handlers, c.onTimer, resourceName, "コンポーネント " + c.name);
      timer->SetEnabled(c.enabled);
      return timer;
    }
    case ComponentClass::OpenPictureDialog: {
      auto dialog = std::make_unique<TOpenPictureDialog>(&form);
      dialog->SetDefaultExt(c.defaultExt);
      dialog->SetFilter(c.filter);
      return dialog;
    }
  }
  // Every case above returns, so this is reached only for a kind outside the listed enumerators.
  throw Exception("ウィンドウ記述 " + resourceName + " のコンポーネント " + c.name +
                  ": 作れないクラスです。");
}
