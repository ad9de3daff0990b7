// SPDX-License-Identifier: MIT
#pragma once

class QFont;
struct FontDescription;

// Gives the Windows font names the window descriptions use an installed Japanese font; once, at
// start-up.
void InstallFontSubstitutions();

// The font a description asks for; its family is substituted when it is not installed.
QFont DescribedFont(const FontDescription& description);
