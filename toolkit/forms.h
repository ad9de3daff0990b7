// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/exception.h"
#include "classes.h"
#include "controls.h"

class QWidget;
class TMainMenu;
struct ComponentDescription;

// Handlers a form offers to its window description, by the names the description uses.
using TEventTable = std::map<std::string, TNotifyEvent>;

// The handler a description names; empty for an empty name. A name the table lacks raises
// Exception naming the description (resourceName) and the entry (where).
TNotifyEvent FindHandler(const TEventTable& handlers, const std::string& name,
                         const std::string& resourceName, const std::string& where);

class TForm;

// Makes the component of one description entry, owned by the form, with its handlers from the
// table. The form builder is one; the application installs it (forms know no component class
// beyond controls and menus).
using ComponentFactory = std::function<std::unique_ptr<TComponent>(
    TForm& form, const ComponentDescription& description, const TEventTable& handlers,
    const std::string& resourceName)>;
ComponentFactory SetComponentFactory(ComponentFactory factory);

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

// Keys a form reports, by their virtual-key codes (the codes menu shortcuts use); the letters
// are their capitals' codes, 'A' to 'Z', with Shift or without.
constexpr uint16_t VK_ESCAPE = 0x1B;
constexpr uint16_t VK_HOME = 0x24;
constexpr uint16_t VK_LEFT = 0x25;
constexpr uint16_t VK_UP = 0x26;
constexpr uint16_t VK_RIGHT = 0x27;
constexpr uint16_t VK_DOWN = 0x28;
// The number pad's digits while NumLock is on, VK_NUMPAD0 to VK_NUMPAD0 + 9; with NumLock off the
// pad's keys are the arrows, Home and the others.
constexpr uint16_t VK_NUMPAD0 = 0x60;
constexpr uint16_t VK_NUMPAD2 = VK_NUMPAD0 + 2;
constexpr uint16_t VK_NUMPAD4 = VK_NUMPAD0 + 4;
constexpr uint16_t VK_NUMPAD6 = VK_NUMPAD0 + 6;
constexpr uint16_t VK_NUMPAD8 = VK_NUMPAD0 + 8;
// A key pressed while the form's window is active; the handler sets `key` to 0 when it used it.
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>;

// A top-level window built from its window description, a named resource (":/forms/NAME")
// that gives its properties (Caption, ClientWidth, ClientHeight, Constraints, Position,
// Color, Font, Menu, events) and components (TImage, TStatusBar, TMainMenu with TMenuItem,
// TTimer, TOpenPictureDialog) with their stored settings and handler names.
//
// OnResize arrives after the anchored and aligned controls fit the new client area: when the
// window is first shown, after each change of size, and on minimise (the normal size is then
// reported, so nothing changes). While a modal box or dialog runs the form gets no commands and
// no resize; a size change made meanwhile arrives as one OnResize after it closes.
class TForm : public TComponent, public TControlHost {
 public:
  TForm(TComponent* owner, const std::string& descriptionName, TEventTable handlers);
  ~TForm() override;

  const std::string& Caption() const;
  void SetCaption(const std::string& caption);
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientSize(int width, int height);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  TMainMenu* Menu() const;

  void Show();  // centred on the screen when the description says poScreenCenter
  void Close();
  bool Visible() const;

  TNotifyEvent OnResize;
  // The arrow keys, Home, Esc, the letters and the number pad's digits that no control or menu
  // shortcut took, run as a command (through the guard, not at all while a modal box or dialog
  // is open). The menu bar has the keyboard only while one of its menus is open or Alt has
  // called it: once it is done (a choice, Esc, a click elsewhere) the keys are the form's again,
  // and a letter reaches the menu bar only with Alt. A key held down repeats only as fast as the
  // window paints: a repeat that comes while a control's repaint is still pending is dropped, so
  // work never queues up behind the screen.
  TKeyEvent OnKeyDown;
  // The window stopped being the active one, or was minimised (through the guard; also while a
  // modal box or dialog opens).
  TNotifyEvent OnDeactivate;
  // The window is the active one again (through the guard; also when a modal box or dialog
  // closes).
  TNotifyEvent OnActivate;
  // Called, outside the guard, when the window accepts a close; the application ends its loop
  // when the main form's window closes.
  std::function<void()> OnWindowClosed;

  // The component of that name created from the description; null when there is none.
  TComponent* FindComponent(const std::string& name) const;
  // As FindComponent, but of the given class; raises Exception when absent or of another class.
  template <class T>
  T* Component(const std::string& name) const {
    T* component = dynamic_cast<T*>(FindComponent(name));
    if (!component) throw Exception("コンポーネント " + name + " がありません。");
    return component;
  }

  QWidget* Window() const;

 private:
  // TControlHost: the widget below the menu bar that holds the controls.
  QWidget* ClientArea() const override;
  void AttachControl(TControl* control) override;
  void DetachControl(TControl* control) override;

  struct Data;
  std::unique_ptr<Data> data_;
};
