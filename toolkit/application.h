// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "classes.h"
#include "forms.h"
#include "platform.h"

class QApplication;

// The application: its title, its forms, the event loop and the guard every handler runs in.
class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Creates the Qt application (once; ENoDisplay when there is no display to open windows
  // on), installs Qt's Japanese translation, the form builder, the modal MessageDlg presenter,
  // the program icon and the font substitutions.
  void Initialize();
  const std::string& Title() const;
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
  std::string helpFile_;
  // Declared before the forms, so that the forms' windows go before the Qt application.
  std::unique_ptr<QApplication> qtApplication_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool running_ = false;
};

extern TApplication* Application;
