// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "book/book_rules.h"

// Text in the book's font measured in millimetres, fitted and broken into lines. Needs the book's
// font installed (BookFontFamily).

// The smallest size any of the book's text is set in.
constexpr double kSmallestPoints = 6;

// The width of one line of text, and the height of a line (ascent and descent).
double TextWidth(const QString& text, double points);
double LineHeight(double points);

// The largest size from `largest` down to kSmallestPoints, in tenths of a point, at which each
// of the texts fits on one line of width x height; 0 when they do not fit even at the smallest.
double FittingPoints(const QStringList& texts, double width, double height, double largest);

// A short text that may be set on one line (its parts joined) or on one line a part.
struct BrokenText {
  QStringList parts;
  QString joiner;
  QStringList Lines(int lines) const {
    return lines == 1 ? QStringList{parts.join(joiner)} : parts;
  }
};
struct LinesSetting {
  double points = 0;  // 0 when it fits neither way
  int lines = 1;
};
// On one line at the largest size from `largest` down to kSmallestPoints at which it fits width x
// height; where none does, a part a line likewise.
LinesSetting FitLines(const BrokenText& text, double width, double height, double largest);

// Text broken into lines no wider than width: at spaces (which go), and inside a word that does
// not fit a line of its own between CJK characters (not before closing punctuation or small
// kana, nor after opening brackets). A line with no break that fits is left longer.
QStringList WrapText(const QString& text, double points, double width);

// Text wrapped at the largest size from `largest` down to kSmallestPoints, in halves of a point,
// at which its lines fit width x height; no lines and size 0 when none does. Text with spaces is
// broken at them alone at the largest size that allows it, and inside its words only when no
// size does.
struct WrappedText {
  double points = 0;
  QStringList lines;
};
WrappedText FitWrapped(const QString& text, double width, double height, double largest);

// What of UTF-8 text the book cannot show, each once: the characters no installed font has a
// glyph for (the book's font, then its fallbacks: FallbackFamily) as "X (U+XXXX)", a control
// character by its code alone, bytes that are not UTF-8 by their values ("\xFF\xFE"). Empty when
// it can show all of it.
std::string CharactersNotShown(const std::string& text);

// The one judgement of the book's own text, the title and the author alike: refused when it
// holds what CharactersNotShown names, or nothing but spaces (and invisible characters), which
// would leave a title page without a title; empty text is none and taken.
std::optional<BookRefusal> CheckBookText(BookSetting setting, const std::string& text);
