#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classes.h"
#include "base/exception.h"

class QApplication;
class QWidget;
class TControl;
class TMainMenu;
class TForm;

// Handlers a form offers to its window description, by the names the description uses.
using TEventTable = std::map<std::string, TNotifyEvent>;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

// A top-level window built from its window description, a named resource (":/forms/NAME")
// that gives its properties (Caption, ClientWidth, ClientHeight, Constraints, Position,
// Color, Font, Menu, events) and components (TImage, TStatusBar, TMainMenu with TMenuItem,
// TTimer, TOpenPictureDialog) with their stored settings and handler names.
//
// OnResize arrives after the anchored and aligned controls fit the new client area: when the
// window is first shown, after each change of size, and on minimise (the normal size is then
// reported, so nothing changes). While a modal box or dialog runs the form gets no commands and
// no resize; a size change made meanwhile arrives as one OnResize after it closes.
class TForm : public TComponent {
 public:
  TForm(TComponent* owner, const std::string& descriptionName, TEventTable handlers);
  ~TForm() override;

  const std::string& Caption() const;
  void SetCaption(const std::string& caption);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  TMainMenu* Menu() const;

  void Show();  // centred on the screen when the description says poScreenCenter
  void Close();
  bool Visible() const;

  TNotifyEvent OnResize;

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
  friend class TControl;
  friend void DeliverDeferredResizes();
  // The widget below the menu bar that holds the controls.
  QWidget* ClientArea() const;
  void AttachControl(TControl* control);
  void DetachControl(TControl* control);

  struct Data;
  std::unique_ptr<Data> data_;
};

// The application: its title, its forms, the event loop and the guard every handler runs in.
class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Creates the Qt application (once), installs the modal MessageDlg presenter, the program
  // icon and the font substitutions.
  void Initialize();
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // Constructs a form owned by the application and stores it in reference; the first one
  // becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>(this);
    reference = form.get();
    AddForm(std::move(form));
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and dispatches events until it closes.
  void Run();

  // The exception display: a modal error box, the message as text, the title as caption.
  void ShowException(const Exception& e);

  // Runs a handler inside the guard: every exception that leaves it is shown with
  // ShowException (std::bad_alloc as EOutOfMemory, others with their text) and goes no further.
  void Dispatch(const TNotifyEvent& handler, TObject* sender);

  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& file) { helpFile_ = file; }
  // Asks the help engine (help.h) for a topic of HelpFile.
  bool HelpCommand(int command, int data);

  // Handles pending events (without waiting for new ones); for tests.
  void ProcessMessages();

  // True while Run's event loop runs.
  bool Running() const { return running_; }

 private:
  friend struct ApplicationTeardown;
  void AddForm(std::unique_ptr<TForm> form);
  // Destroys the forms, then the Qt application; runs when the program exits.
  void Shutdown();
  std::string title_;
  std::string helpFile_;
  // Declared before the forms, so that the forms' windows go before the Qt application.
  std::unique_ptr<QApplication> qtApplication_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool running_ = false;
};

extern TApplication* Application;
