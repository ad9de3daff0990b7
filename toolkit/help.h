// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

constexpr int HELP_CONTENTS = 3;

// The help engine: shows a topic of a help file. Help files are HTML, found by their bare file
// name (FindHelpFile). The default engine shows the contents in the help window (help_window.h)
// of the main window, and reports a file that is missing, not a file, unreadable, too large or
// not UTF-8 text through the exception display. Tests replace it to see what was asked.
using HelpEngine = std::function<bool(const std::string& helpFile, int command, int data)>;
HelpEngine SetHelpEngine(HelpEngine engine);

// Asks the current engine (TApplication::HelpCommand).
bool RunHelpEngine(const std::string& helpFile, int command, int data);

// Where the default engine finds a bare file name, or an empty string: beside the executable,
// then in ../share/korvane relative to it (an installed tree moved elsewhere), then in the data
// folder configured at build time.
std::string FindHelpFile(const std::string& helpFile);
// The same search for an executable in executableFolder.
std::string FindHelpFile(const std::string& helpFile, const std::string& executableFolder);
