// SPDX-License-Identifier: MIT
#include "application.h"

#include <QApplication>
#include <QIcon>

#include "base/message_dlg.h"
#include "dialogs.h"
#include "dispatch.h"
#include "fonts.h"
#include "form_builder.h"
#include "help.h"
#include "platform.h"

namespace {

TApplication theApplication;

}  // namespace

TApplication* Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr) {
  SetExceptionDisplay([this](const Exception& e) { ShowException(e); });
}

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

TApplication::~TApplication() {
  Shutdown();
  SetExceptionDisplay(nullptr);
}

void TApplication::Shutdown() {
  running_ = false;
  // Later forms first; every window before the Qt application.
  while (!forms_.empty()) forms_.pop_back();
  mainForm_ = nullptr;
  SetMainWindow(nullptr);
  qtApplication_.reset();
}

void TApplication::Initialize() {
  if (!QCoreApplication::instance()) {
    // Qt keeps references to these for the application's whole life.
    static int argc = 1;
    static char name[] = "korvane";
    static char* argv[] = {name, nullptr};
    qtApplication_ = StartQtApplication(argc, argv);
    thread_local ApplicationTeardown teardown;
  } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw Exception("ウィンドウのない Qt アプリケーションが既にあります。");
  }
  // Closing the main form ends the loop (see Run); other windows do not.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallQtTranslation();
  InstallFontSubstitutions();
  SetComponentFactory(BuildComponent);
  SetMessageDlgPresenter(PresentMessageDlg);
  QIcon icon = ProgramIcon(":/icons");
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
  // Wayland matches windows to their desktop entry by this name, not by the X11 class.
  QGuiApplication::setDesktopFileName("io.github.korvane.korvane");
}

const std::string& TApplication::Title() const { return ApplicationTitle(); }

void TApplication::SetTitle(const std::string& title) { SetApplicationTitle(title); }

void TApplication::AddForm(std::unique_ptr<TForm> form) {
  forms_.push_back(std::move(form));
  if (mainForm_) return;
  mainForm_ = forms_.back().get();
  SetMainWindow(mainForm_->Window());
  mainForm_->OnWindowClosed = [this] {
    if (running_) QCoreApplication::quit();
  };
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
  ShowModalBox(ModalBox{e.Message(), Title(), ModalBoxKind::Error});
}

void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) {
  DispatchEvent(handler, sender);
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
