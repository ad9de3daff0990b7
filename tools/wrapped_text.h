// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

// Text for a terminal in any of korvane-maze's languages: its width in columns and its lines
// wrapped to a width. Japanese has no spaces between words: a line may break between any two
// of its characters, but not before a closing mark (、。）」) nor after an opening one (（「).

// Columns on a terminal: 2 for a wide (East Asian) character, 1 for the others.
size_t TextWidth(const std::string& utf8);

// The text (UTF-8) from `column` on, wrapped at spaces and between wide characters so that no
// line passes `width` columns where it can break; each further line starts at `column` too.
std::string Wrapped(const std::string& text, size_t column, size_t width);
