// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>

// A program's words in the user's language, for a program without Qt's application object
// (korvane-maze). English is the source and the fallback; the catalogue (NAME_LANG, built into
// the program under :/i18n) is chosen by the locale as Qt reads it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). Usage errors are translated before Qt starts.

// Chooses the program's catalogue; until then, and for a locale without one, Tr gives the source.
void UseCatalogue(const char* name);

// The source text in the catalogue's words, or itself. lupdate finds the calls as it finds
// QCoreApplication::translate, and TrNoop as QT_TRANSLATE_NOOP (the context first, both literal).
std::string Tr(const char* context, const char* source);
constexpr const char* TrNoop(const char*, const char* source) { return source; }

// The text with %1 to %9 replaced by the arguments in one pass, so that an argument holding
// "%2" stays as it is; the translated text may put them in any order.
std::string Filled(const std::string& text, std::initializer_list<std::string> args);
