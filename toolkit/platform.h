// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "base/exception.h"

class QApplication;
class QIcon;
class QString;

// Raised when no window can be opened here: no display to connect to.
class ENoDisplay : public Exception {
 public:
  using Exception::Exception;
};

// Why the window system cannot be reached, judged from the environment before Qt tries (an X
// display chosen or defaulted to without DISPLAY set), or an empty string.
std::string MissingDisplay();

// Loads Qt's own Japanese translation (qtbase_ja from Qt's translation folder) into the Qt
// application, whatever the locale: the program speaks Japanese, so Qt's standard dialogs and
// buttons must too. False when the translation is not installed; Qt's texts stay English then.
bool InstallQtTranslation();

// The program's icon from a folder of resources: every korvane-SIZE.png there (so docks and
// launchers at any scale pick a sharp one), else the single MAINICON bitmap; a null icon when
// there is neither.
QIcon ProgramIcon(const QString& folder);

// Creates the Qt application. Raises ENoDisplay when the display is missing or Qt cannot connect
// to it (Qt's own fatal error is turned into that exception's one line instead of an abort).
std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv);
