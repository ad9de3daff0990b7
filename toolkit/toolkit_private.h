#pragma once

// Links between the window toolkit's own files; nothing outside toolkit/ uses these.

#include <string>

#include "base/message_dlg.h"

class QWidget;

// Marks a modal box or dialog as open for ModalRunning(). When the last one closes, the forms
// are told, so that each delivers the one resize it deferred meanwhile.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

// forms.cpp: every live form re-posts its deferred OnResize.
void DeliverDeferredResizes();

// dialogs.cpp: MessageDlg shown as a modal box (installed by TApplication::Initialize).
int PresentMessageDlg(const MessageDlgRequest& request);

// The window a modal box or dialog belongs to: an open modal, else the main form's window.
QWidget* ModalParent();

// Applies the font substitutions that give the descriptions' Windows font names an installed
// Japanese font.
void InstallFontSubstitutions();

// help.cpp: asks the current help engine (TApplication::HelpCommand).
bool RunHelpEngine(const std::string& helpFile, int command, int data);
