// SPDX-License-Identifier: MIT
#include "forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "dispatch.h"
#include "fonts.h"
#include "form_description.h"
#include "form_window.h"
#include "graphics.h"
#include "menus.h"

namespace {

ComponentFactory& CurrentFactory() {
  static ComponentFactory factory;
  return factory;
}

QColor ToQColor(TColor color) {
  uint32_t rgb = ColorToRGB(color);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

ComponentFactory SetComponentFactory(ComponentFactory factory) {
  return std::exchange(CurrentFactory(), std::move(factory));
}

TNotifyEvent FindHandler(const TEventTable& handlers, const std::string& name,
                         const std::string& resourceName, const std::string& where) {
  if (name.empty()) return {};
  auto it = handlers.find(name);
  if (it == handlers.end())
    throw Exception("ウィンドウ記述 " + resourceName + " の " + where + ": ハンドラ " + name +
                    " がありません。");
  return it->second;
}

struct TForm::Data final : WindowEvents {
  explicit Data(TForm* owner) : form(owner) {}
  ~Data();

  TForm* form;
  std::string caption;
  std::string resourceName;
  // The window goes last: the components' widgets and actions live in its tree.
  std::unique_ptr<FormWindow> window;
  ClientWidget* client = nullptr;  // owned by the window
  std::vector<std::unique_ptr<TComponent>> components;
  std::vector<TControl*> controls;  // every control placed on the client area
  TMainMenu* menu = nullptr;
  // A resize deferred under a modal box is delivered when the last one closes.
  ModalEndedListener modalEnded{[this] {
    if (resizePending) PostDelivery();
  }};

  // The client area as reported: the normal one while the window is minimised.
  QSize clientSize;
  // Asked for before the first show, when the menu bar's height is only an estimate.
  std::optional<QSize> requestedClientSize;
  FormPosition position = FormPosition::Designed;
  QPoint designedPosition;
  QSize minimumOuter;
  bool positioned = false;
  bool shown = false;
  bool resizePending = false;
  bool deliveryPosted = false;
  bool inResize = false;

  void Build(const FormDescription& description, const TEventTable& handlers);
  void ApplyLooks(const FormDescription& description);

  void ClientResized(const QSize& size) override;
  void Shown() override;
  void StateChanged(Qt::WindowStates oldState) override;
  void FrameChanged() override { ApplyConstraints(); }
  // The controls' sizes in device pixels changed: the handler fits the maze again.
  void ScaleChanged() override { RequestResize(); }
  bool CloseRequested(bool spontaneous) override;
  bool KeyPressed(const QKeyEvent& event) override;
  void Deactivated() override { DispatchEvent(form->OnDeactivate, form); }
  void Activated() override { DispatchEvent(form->OnActivate, form); }

  void FitControls();
  void RequestResize();
  void PostDelivery();
  void DeliverResize();
  void ApplyConstraints();
  void Centre();
  int MenuBarHeight(int width) const;
};

TForm::Data::~Data() {
  if (window) {
    window->Detach();
    client->Detach();
  }
  // Every control still placed leaves the client area before the window goes; the form's own
  // components go with it, controls made elsewhere keep their widget.
  std::vector<TControl*> placed = std::exchange(controls, {});
  for (TControl* control : placed) control->HostGone();
  while (!components.empty()) components.pop_back();
  window.reset();
}

void TForm::Data::ApplyLooks(const FormDescription& description) {
  client->setAutoFillBackground(true);
  QPalette clientPalette = client->palette();
  clientPalette.setColor(QPalette::Window, ToQColor(description.color));
  client->setPalette(clientPalette);
  if (!description.font) return;
  window->setFont(DescribedFont(*description.font));
  QPalette palette = window->palette();
  QColor text = ToQColor(description.font->color);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  window->setPalette(palette);
}

void TForm::Data::Build(const FormDescription& description, const TEventTable& handlers) {
  resourceName = description.resourceName;
  window = std::make_unique<FormWindow>(this);
  window->setObjectName(QString::fromStdString(description.className));
  client = new ClientWidget(this);
  window->setCentralWidget(client);
  // The client area holds the keyboard focus, so that the window always has a focus widget for
  // the menu bar to give the keyboard back to once it is done: without one, the bar keeps the
  // focus after a tap of Alt or a menu closed with Esc, and plain letters open its menus.
  // A click anywhere on the controls takes it back too.
  client->setFocusPolicy(Qt::ClickFocus);
  client->setFocus();

  caption = description.caption;
  window->setWindowTitle(QString::fromStdString(caption));
  ApplyLooks(description);
  position = description.position;
  designedPosition = QPoint(description.left, description.top);
  minimumOuter = QSize(description.minWidth, description.minHeight);
  ApplyConstraints();
  form->SetClientSize(description.clientWidth, description.clientHeight);

  for (const ComponentDescription& c : description.components) {
    std::unique_ptr<TComponent> component = CurrentFactory()(*form, c, handlers, resourceName);
    component->SetName(c.name);
    components.push_back(std::move(component));
  }

  if (!description.menu.empty()) {
    menu = dynamic_cast<TMainMenu*>(form->FindComponent(description.menu));
    // The menu bar holds the top-level items; their shortcuts act window-wide.
    menu->Attach(window->menuBar());
    // Again, now that the window has a menu bar above the client area.
    form->SetClientSize(description.clientWidth, description.clientHeight);
  }
  form->OnResize = FindHandler(handlers, description.onResize, resourceName, "OnResize");
}

int TForm::Data::MenuBarHeight(int width) const {
  if (!menu) return 0;
  QMenuBar* bar = window->menuBar();
  int height = bar->heightForWidth(width);
  return height > 0 ? height : bar->sizeHint().height();
}

void TForm::Data::FitControls() {
  for (TControl* control : controls) control->FitTo(clientSize.width(), clientSize.height());
}

void TForm::Data::ClientResized(const QSize& size) {
  // A minimised window reports (and keeps its controls at) the normal client area.
  if (window->isMinimized() || size == clientSize) return;
  clientSize = size;
  FitControls();
  RequestResize();
}

void TForm::Data::Shown() {
  if (shown) return;
  shown = true;
  ApplyConstraints();
  // Now the menu bar has its real height: make the client area the size asked for.
  if (requestedClientSize && client->size() != *requestedClientSize)
    window->resize(window->size() + (*requestedClientSize - client->size()));
  requestedClientSize.reset();
  // Again, now that the frame is part of the outer size.
  if (position == FormPosition::ScreenCenter) Centre();
  ClientResized(client->size());
  RequestResize();
}

void TForm::Data::StateChanged(Qt::WindowStates oldState) {
  bool wasMinimized = oldState & Qt::WindowMinimized;
  if (wasMinimized == window->isMinimized()) return;
  // Minimising and restoring report the normal size, so the handler finds nothing changed.
  if (!window->isMinimized()) ClientResized(client->size());
  if (window->isMinimized()) Deactivated();
  RequestResize();
}

bool TForm::Data::CloseRequested(bool spontaneous) {
  // The close box is a command.
  if (spontaneous && !CommandsAccepted()) return false;
  // Windows the form owns (the help window) close with it.
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow()) child->close();
  if (form->OnWindowClosed) form->OnWindowClosed();
  return true;
}

bool TForm::Data::KeyPressed(const QKeyEvent& event) {
  static constexpr std::pair<int, uint16_t> kKeys[] = {
      {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},     {Qt::Key_Right, VK_RIGHT},
      {Qt::Key_Down, VK_DOWN}, {Qt::Key_Home, VK_HOME}, {Qt::Key_Escape, VK_ESCAPE}};
  uint16_t key = 0;
  if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    key = static_cast<uint16_t>('A' + (event.key() - Qt::Key_A));
  } else if ((event.modifiers() & Qt::KeypadModifier) && event.key() >= Qt::Key_0 &&
             event.key() <= Qt::Key_9) {
    key = static_cast<uint16_t>(VK_NUMPAD0 + (event.key() - Qt::Key_0));
  } else {
    const auto found = std::ranges::find(kKeys, event.key(), &std::pair<int, uint16_t>::first);
    if (found == std::end(kKeys)) return false;
    key = found->second;
  }
  if (!form->OnKeyDown) return false;
  if (event.isAutoRepeat() && std::ranges::any_of(controls, &TControl::PaintPending)) return true;
  const TShiftState shift = ShiftStateOf(event);
  DispatchCommand([&](TObject* sender) { form->OnKeyDown(sender, key, shift); }, form);
  return key == 0;
}

void TForm::Data::RequestResize() {
  resizePending = true;
  PostDelivery();
}

void TForm::Data::PostDelivery() {
  if (deliveryPosted || !window) return;
  deliveryPosted = true;
  // Queued, so that OnResize never runs inside the code that changed the size: one delivery
  // covers every change made before it runs.
  QMetaObject::invokeMethod(
      window.get(),
      [this] {
        deliveryPosted = false;
        DeliverResize();
      },
      Qt::QueuedConnection);
}

void TForm::Data::DeliverResize() {
  // Deferred while a modal runs or an OnResize is still in progress (a nested loop); the end of
  // either posts the delivery again.
  if (!resizePending || !shown || inResize || ModalRunning()) return;
  resizePending = false;
  inResize = true;
  QPointer<FormWindow> alive(window.get());
  DispatchEvent(form->OnResize, form);
  if (!alive) return;
  inResize = false;
  if (resizePending && !ModalRunning()) PostDelivery();
}

void TForm::Data::ApplyConstraints() {
  if (!window || minimumOuter.isEmpty()) return;
  // Constraints bound the outer size; Qt's minimum excludes the frame.
  QSize frame = window->frameGeometry().size() - window->geometry().size();
  QSize minimum(std::max(0, minimumOuter.width() - frame.width()),
                std::max(0, minimumOuter.height() - frame.height()));
  if (window->minimumSize() != minimum) window->setMinimumSize(minimum);
}

void TForm::Data::Centre() {
  QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  QSize outer = window->frameGeometry().size();
  window->move(area.x() + (area.width() - outer.width()) / 2,
               area.y() + (area.height() - outer.height()) / 2);
}

TForm::TForm(TComponent* owner, const std::string& descriptionName, TEventTable handlers)
    : TComponent(owner), data_(std::make_unique<Data>(this)) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !CurrentFactory())
    throw Exception("フォームを作る前に Application->Initialize() が必要です。");
  FormDescription description = ReadFormDescription(descriptionName);
  data_->Build(description, handlers);
}

TForm::~TForm() = default;

const std::string& TForm::Caption() const { return data_->caption; }

void TForm::SetCaption(const std::string& caption) {
  data_->caption = caption;
  data_->window->setWindowTitle(QString::fromStdString(caption));
}

int TForm::ClientWidth() const { return data_->clientSize.width(); }
int TForm::ClientHeight() const { return data_->clientSize.height(); }

void TForm::SetClientSize(int width, int height) {
  Data& d = *data_;
  QSize wanted(std::max(0, width), std::max(0, height));
  if (d.window->isVisible() && !d.window->isMinimized()) {
    // The resize event fits the controls and posts OnResize.
    d.window->resize(wanted + (d.window->size() - d.client->size()));
    return;
  }
  // Not on screen: take the size at once; the window follows when shown.
  QSize extra =
      d.shown ? d.window->size() - d.client->size() : QSize(0, d.MenuBarHeight(wanted.width()));
  if (!d.shown) d.requestedClientSize = wanted;
  d.window->resize(wanted + extra);
  if (d.clientSize != wanted) {
    d.clientSize = wanted;
    d.FitControls();
    if (d.shown) d.RequestResize();
  }
}

TWindowState TForm::WindowState() const {
  if (data_->window->isMinimized()) return wsMinimized;
  if (data_->window->isMaximized()) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  Qt::WindowStates states = data_->window->windowState() &
                            ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
  if (state == wsMinimized) states |= Qt::WindowMinimized;
  if (state == wsMaximized) states |= Qt::WindowMaximized;
  data_->window->setWindowState(states);
}

TMainMenu* TForm::Menu() const { return data_->menu; }

void TForm::Show() {
  Data& d = *data_;
  if (!d.positioned) {
    d.positioned = true;
    if (d.position == FormPosition::ScreenCenter)
      d.Centre();
    else
      d.window->move(d.designedPosition);
  }
  d.window->show();
  d.window->raise();
  d.window->activateWindow();
}

void TForm::Close() { data_->window->close(); }

bool TForm::Visible() const { return data_->window->isVisible(); }

TComponent* TForm::FindComponent(const std::string& name) const {
  for (const auto& component : data_->components)
    if (component->Name() == name) return component.get();
  // Menu items are components of the form too.
  for (const auto& component : data_->components)
    if (auto* mainMenu = dynamic_cast<TMainMenu*>(component.get()))
      if (TMenuItem* item = mainMenu->Find(name)) return item;
  return nullptr;
}

QWidget* TForm::Window() const { return data_->window.get(); }

QWidget* TForm::ClientArea() const { return data_->client; }

void TForm::AttachControl(TControl* control) { data_->controls.push_back(control); }

void TForm::DetachControl(TControl* control) { std::erase(data_->controls, control); }
