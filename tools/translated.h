// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>

// korvane-maze's words in the user's language. English is the source and the fallback; the
// catalogue (korvane-maze_LANG, built into the program) is chosen by the locale as Qt reads it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). No application object is needed, so usage errors are
// translated before Qt starts.

// The source text in the catalogue's words, or itself. lupdate finds the calls as it finds
// QCoreApplication::translate (the context first, both literal).
std::string Tr(const char* context, const char* source);

// The text with %1 to %9 replaced by the arguments in one pass, so that an argument holding
// "%2" stays as it is; the translated text may put them in any order.
std::string Filled(const std::string& text, std::initializer_list<std::string> args);
