#include "forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "controls.h"
#include "dialogs.h"
#include "form_description.h"
#include "graphics.h"
#include "menus.h"
#include "timer.h"
#include "toolkit_private.h"

namespace {

// The forms that take part in modal bookkeeping. Defined before the application object, so
// that it outlives the application's forms at exit.
std::vector<TForm*> liveForms;

TApplication theApplication;

// Runs a Qt event override's work; nothing may leave it into Qt's event loop.
template <class F>
void Safely(F&& work) noexcept {
  try {
    work();
  } catch (...) {
    std::fputs("korvane: an error while handling a window event was dropped\n", stderr);
  }
}

// What a form's window reports to its form.
class WindowEvents {
 public:
  virtual void ClientResized(const QSize& size) = 0;
  virtual void Shown() = 0;
  virtual void StateChanged(Qt::WindowStates oldState) = 0;
  virtual void FrameChanged() = 0;
  virtual bool CloseRequested(bool spontaneous) = 0;

 protected:
  ~WindowEvents() = default;
};

// The client area: everything below the menu bar, holding the controls.
class ClientWidget : public QWidget {
 public:
  explicit ClientWidget(WindowEvents* events) : events_(events) {}
  void Detach() { events_ = nullptr; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (events_) Safely([&] { events_->ClientResized(event->size()); });
  }

 private:
  WindowEvents* events_;
};

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(WindowEvents* events) : events_(events) {}
  void Detach() { events_ = nullptr; }

 protected:
  void showEvent(QShowEvent* event) override {
    QMainWindow::showEvent(event);
    if (events_) Safely([&] { events_->Shown(); });
  }
  void changeEvent(QEvent* event) override {
    QMainWindow::changeEvent(event);
    if (events_ && event->type() == QEvent::WindowStateChange) {
      auto oldState = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      Safely([&] { events_->StateChanged(oldState); });
    }
  }
  void moveEvent(QMoveEvent* event) override {
    QMainWindow::moveEvent(event);
    if (events_) Safely([&] { events_->FrameChanged(); });
  }
  void closeEvent(QCloseEvent* event) override {
    bool accept = true;
    if (events_) Safely([&] { accept = events_->CloseRequested(event->spontaneous()); });
    event->setAccepted(accept);
  }

 private:
  WindowEvents* events_;
};

QColor ToQColor(TColor color) {
  uint32_t rgb = ColorToRGB(color);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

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
  std::unique_ptr<TMenuItem> BuildItem(const MenuItemDescription& description,
                                       const TEventTable& handlers);
  TNotifyEvent Handler(const TEventTable& handlers, const std::string& name,
                       const std::string& where) const;

  void ClientResized(const QSize& size) override;
  void Shown() override;
  void StateChanged(Qt::WindowStates oldState) override;
  void FrameChanged() override { ApplyConstraints(); }
  bool CloseRequested(bool spontaneous) override;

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
  // The form releases its own controls; controls made elsewhere with this form as owner lose
  // their place on it but keep their widget.
  std::vector<TControl*> foreign = controls;
  for (const auto& component : components)
    std::erase(foreign, dynamic_cast<TControl*>(component.get()));
  for (TControl* control : controls) control->form_ = nullptr;
  controls.clear();
  for (TControl* control : foreign)
    if (control->widget_) control->widget_->setParent(nullptr);
  while (!components.empty()) components.pop_back();
  window.reset();
}

TNotifyEvent TForm::Data::Handler(const TEventTable& handlers, const std::string& name,
                                  const std::string& where) const {
  if (name.empty()) return {};
  auto it = handlers.find(name);
  if (it == handlers.end())
    throw Exception("ウィンドウ記述 " + resourceName + " の " + where + ": ハンドラ " + name +
                    " がありません。");
  return it->second;
}

std::unique_ptr<TMenuItem> TForm::Data::BuildItem(const MenuItemDescription& description,
                                                  const TEventTable& handlers) {
  auto item = std::make_unique<TMenuItem>(form);
  item->SetName(description.name);
  item->SetCaption(description.caption);
  item->SetShortCut(description.shortCut);
  item->OnClick = Handler(handlers, description.onClick, "メニュー項目 " + description.name);
  for (const MenuItemDescription& sub : description.items) item->Add(BuildItem(sub, handlers));
  return item;
}

void TForm::Data::Build(const FormDescription& description, const TEventTable& handlers) {
  resourceName = description.resourceName;
  window = std::make_unique<FormWindow>(this);
  window->setObjectName(QString::fromStdString(description.className));
  client = new ClientWidget(this);
  window->setCentralWidget(client);

  caption = description.caption;
  window->setWindowTitle(QString::fromStdString(caption));
  client->setAutoFillBackground(true);
  QPalette clientPalette = client->palette();
  clientPalette.setColor(QPalette::Window, ToQColor(description.color));
  client->setPalette(clientPalette);
  if (description.font) {
    const FontDescription& fontDescription = *description.font;
    // The family is substituted by an installed one when missing (InstallFontSubstitutions).
    QFont font(QString::fromStdString(fontDescription.name));
    if (fontDescription.height != 0) font.setPixelSize(std::abs(fontDescription.height));
    font.setBold(fontDescription.bold);
    font.setItalic(fontDescription.italic);
    font.setUnderline(fontDescription.underline);
    font.setStrikeOut(fontDescription.strikeOut);
    window->setFont(font);
    QPalette palette = window->palette();
    QColor text = ToQColor(fontDescription.color);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    window->setPalette(palette);
  }
  position = description.position;
  designedPosition = QPoint(description.left, description.top);
  minimumOuter = QSize(description.minWidth, description.minHeight);
  ApplyConstraints();
  form->SetClientSize(description.clientWidth, description.clientHeight);

  for (const ComponentDescription& c : description.components) {
    std::unique_ptr<TComponent> component;
    const std::string where = "コンポーネント " + c.name;
    switch (c.kind) {
      case ComponentClass::Image:
      case ComponentClass::StatusBar: {
        std::unique_ptr<TControl> control;
        if (c.kind == ComponentClass::Image) {
          control = std::make_unique<TImage>(form);
        } else {
          auto bar = std::make_unique<TStatusBar>(form);
          static_cast<QStatusBar*>(bar->Widget())->setSizeGripEnabled(c.sizeGrip);
          control = std::move(bar);
        }
        if (c.anchors) control->SetAnchors(*c.anchors);
        if (c.align) control->SetAlign(*c.align);
        control->SetBounds(c.left, c.top, c.width, c.height);
        component = std::move(control);
        break;
      }
      case ComponentClass::MainMenu: {
        auto mainMenu = std::make_unique<TMainMenu>(form);
        for (const MenuItemDescription& item : c.items) mainMenu->Add(BuildItem(item, handlers));
        component = std::move(mainMenu);
        break;
      }
      case ComponentClass::Timer: {
        auto timer = std::make_unique<TTimer>(form);
        timer->SetEnabled(false);
        timer->SetInterval(c.interval);
        timer->OnTimer = Handler(handlers, c.onTimer, where);
        timer->SetEnabled(c.enabled);
        component = std::move(timer);
        break;
      }
      case ComponentClass::OpenPictureDialog: {
        auto dialog = std::make_unique<TOpenPictureDialog>(form);
        dialog->SetDefaultExt(c.defaultExt);
        dialog->SetFilter(c.filter);
        component = std::move(dialog);
        break;
      }
    }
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
  form->OnResize = Handler(handlers, description.onResize, "OnResize");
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
  RequestResize();
}

bool TForm::Data::CloseRequested(bool spontaneous) {
  // Under a modal box the window takes no commands, the close box included.
  if (spontaneous && ModalRunning()) return false;
  // Windows the form owns (the help window) close with it.
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow()) child->close();
  if (Application && Application->MainForm() == form && Application->Running())
    QCoreApplication::quit();
  return true;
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
  if (!resizePending || !shown || inResize || ModalRunning() || !Application) return;
  resizePending = false;
  inResize = true;
  QPointer<FormWindow> alive(window.get());
  Application->Dispatch(form->OnResize, form);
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
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw Exception("フォームを作る前に Application->Initialize() が必要です。");
  FormDescription description = ReadFormDescription(descriptionName);
  data_->Build(description, handlers);
  liveForms.push_back(this);
}

TForm::~TForm() { std::erase(liveForms, this); }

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

void DeliverDeferredResizes() {
  for (TForm* form : liveForms)
    if (form->data_->resizePending) form->data_->PostDelivery();
}

void InstallFontSubstitutions() {
  // The Windows names the descriptions use, to the IPA fonts of fonts-ipafont-gothic (other
  // Japanese fonts as fallbacks); without this fontconfig picks a font without kana.
  const QStringList proportional{"IPAPGothic", "Noto Sans CJK JP", "VL PGothic"};
  const QStringList fixed{"IPAGothic", "Noto Sans Mono CJK JP", "VL Gothic"};
  QFont::insertSubstitutions("ＭＳ Ｐゴシック", proportional);
  QFont::insertSubstitutions("MS PGothic", proportional);
  QFont::insertSubstitutions("ＭＳ ゴシック", fixed);
  QFont::insertSubstitutions("MS Gothic", fixed);
}

TApplication* Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr) {}

// Qt's own global objects are made lazily after the application object and so are destroyed
// before it at exit; a Qt application destroyed then crashes. The main thread's thread-local
// objects are destroyed before every static one, so this one takes the windows and the Qt
// application down while Qt is still whole.
struct ApplicationTeardown {
  ApplicationTeardown() = default;
  ApplicationTeardown(const ApplicationTeardown&) = delete;
  ApplicationTeardown& operator=(const ApplicationTeardown&) = delete;
  ~ApplicationTeardown() {
    if (Application) Application->Shutdown();
  }
};

TApplication::~TApplication() { Shutdown(); }

void TApplication::Shutdown() {
  running_ = false;
  // Later forms first; every window before the Qt application.
  while (!forms_.empty()) forms_.pop_back();
  mainForm_ = nullptr;
  qtApplication_.reset();
}

void TApplication::Initialize() {
  if (!QCoreApplication::instance()) {
    // Qt keeps references to these for the application's whole life.
    static int argc = 1;
    static char name[] = "korvane";
    static char* argv[] = {name, nullptr};
    qtApplication_ = std::make_unique<QApplication>(argc, argv);
    thread_local ApplicationTeardown teardown;
  } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw Exception("ウィンドウのない Qt アプリケーションが既にあります。");
  }
  // Closing the main form ends the loop (see Run); other windows do not.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutions();
  SetMessageDlgPresenter(PresentMessageDlg);
  QImage icon(":/icons/MAINICON");
  if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::AddForm(std::unique_ptr<TForm> form) {
  forms_.push_back(std::move(form));
  if (!mainForm_) mainForm_ = forms_.back().get();
}

void TApplication::Run() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw Exception("Application->Initialize() が呼ばれていません。");
  if (!mainForm_) return;
  mainForm_->Show();
  running_ = true;
  QApplication::exec();
  running_ = false;
}

void TApplication::ShowException(const Exception& e) {
  ShowModalBox(ModalBox{e.Message(), title_, ModalBoxKind::Error});
}

void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) {
  try {
    try {
      if (!handler) return;
      // A copy: the handler may replace the very event it runs from.
      TNotifyEvent call = handler;
      call(sender);
    } catch (const Exception& e) {
      ShowException(e);
    } catch (const std::bad_alloc&) {
      ShowException(EOutOfMemory());
    } catch (const std::exception& e) {
      ShowException(Exception(e.what()));
    } catch (...) {
      ShowException(Exception(""));
    }
  } catch (...) {
    // The display itself failed (no memory, a broken presenter): nothing is left to show it.
    std::fputs("korvane: an exception could not be shown\n", stderr);
  }
}

bool TApplication::HelpCommand(int command, int data) {
  return RunHelpEngine(helpFile_, command, data);
}

void TApplication::ProcessMessages() {
  if (!QCoreApplication::instance()) return;
  // Handling one event may post another (a resize posts its OnResize): a few rounds.
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}
