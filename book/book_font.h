// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <optional>

// The books' typeface, IPAPGothic (Debian's fonts-ipafont-gothic).
extern const char kBookFontName[];

// The family Qt knows the book's font by, nullopt when it is not installed. fontconfig finds the
// font's file by any of its family names (under a Japanese locale it puts "IPA Pゴシック"
// first), and Qt is handed that file, so that the locale never decides whether the font is found.
// Needs the program's Gui application; looked up once.
std::optional<QString> BookFontFamily();

// For a character the book's font lacks, the family of another installed font that has it: the
// first of fontconfig's fallbacks for the book's font (under Japanese) whose characters include
// it. From then on BookFont falls back to that family, as the text is measured and drawn alike.
// nullopt when no installed font has it. Looked up once a character; safe on any thread.
std::optional<QString> FallbackFamily(char32_t c);

// The book's font at a size in points, unhinted so that text measures in proportion to its size,
// falling back to the families FallbackFamily found, in the order it found them. The font must
// be installed (BookFontFamily).
QFont BookFont(double points);
