// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/message_dlg.h"
#include "classes.h"
#include "dispatch.h"

// Modal boxes: message boxes of the custom kind (no icon) and the exception display (an error
// box). Both carry the application title as caption and one OK button. They run through a
// replaceable presenter, so tests record them; the default shows a real modal QMessageBox.
enum class ModalBoxKind { Custom, Error };

struct ModalBox {
  std::string text;
  std::string caption;
  ModalBoxKind kind;
};

using ModalBoxPresenter = std::function<void(const ModalBox&)>;

// Replaces the presenter and returns the previous one; an empty one restores the real box.
ModalBoxPresenter SetModalBoxPresenter(ModalBoxPresenter presenter);

// Shows a modal box and returns when it is closed. While it runs, forms take no commands and
// defer their resizes (see TForm); timers keep ticking.
void ShowModalBox(const ModalBox& box);

// MessageDlg as a modal box captioned with the application title (the application installs it).
int PresentMessageDlg(const MessageDlgRequest& request);

// The file dialog: the presenter returns the chosen path, or nothing when the user cancels.
struct FileDialogRequest {
  std::string title;
  std::string filter;      // "Name (*.ext)|*.ext", pairs separated by "|"
  std::string defaultExt;  // without the dot
};

using FileDialogPresenter = std::function<std::optional<std::string>(const FileDialogRequest&)>;
FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter);

// A filter in the "Name|*.a;*.b|..." form as Qt's name filters ("Name (*.a *.b)"); a name that
// already ends with its patterns in parentheses is kept as it is.
std::vector<std::string> FilterToNameFilters(const std::string& filter);

// The open dialog for pictures, with a preview of the chosen file.
class TOpenPictureDialog : public TComponent {
 public:
  explicit TOpenPictureDialog(TComponent* owner) : TComponent(owner) {}
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& ext) { defaultExt_ = ext; }
  const std::string& FileName() const { return fileName_; }
  // Shows the modal dialog; true when the user confirmed a file, then FileName holds it.
  bool Execute();

 private:
  std::string filter_;
  std::string defaultExt_;
  std::string fileName_;
};
