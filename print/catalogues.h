// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// 迷路プリント's words and those of Qt's own dialogs (print, files) in the user's language, as
// Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Japanese under ja, the English source
// under C and any language without a catalogue. Installed on `application` for its life.
void InstallCatalogues(QCoreApplication& application);
