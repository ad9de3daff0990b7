// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "book/book_contents.h"
#include "book/book_layout.h"
#include "book/book_rules.h"

// The title page's lines as one table, read alike by the type fitting, the plan's checks and the
// page painter: a new line is a row here.

// Where a line goes: the upper half of the page, its lines bottom up so that the last ends at
// the middle; or the lower half, from an eighth of its height down.
enum class TitlePlace { Upper, Lower };
BookBox TitlePlaceArea(const PageLayout& layout, TitlePlace place);

struct TitleLine {
  // The text: a setting's own (judged as the title is, and on the page only when not empty and
  // the book has a title page), or one the book makes (fitted for every book, so that a paper
  // too small for it is refused with a title page or without).
  std::string BookSettings::*given = nullptr;
  QString (*made)(const BookSettings& settings, const BookContents& contents) = nullptr;
  BookSetting setting;  // named when it does not fit: its own, or Paper for the book's own text
  TitlePlace place;
  double points;  // its nominal size
  // The share of its place's height it may take (for a line of one line, that line's); 0 for what
  // the others there leave, shared alike.
  double share;
  // Wrapped onto as many lines as it needs; else one line, set in one size with the place's
  // other lines of one line.
  bool wrapped;

  QString Text(const BookSettings& settings, const BookContents& contents) const;
  bool Fitted(const BookSettings& settings, bool titlePage) const;
};

// Top to bottom within each place.
extern const std::vector<TitleLine> kTitleBlock;
