// SPDX-License-Identifier: MIT
#include "tools/wrapped_text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The code point starting at text[i] and its length in bytes; a stray byte counts as one.
char32_t CodePoint(const std::string& text, size_t i, size_t& length) {
  const auto byte = static_cast<uint8_t>(text[i]);
  // The lead byte gives the length: from 0xF0 four bytes, from 0xE0 three, from 0xC0 two; ASCII
  // and a lone continuation byte (0x80 to 0xBF) count as one.
  length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
  // A sequence cut short by the end of the text is read as one stray byte, so nothing is read past
  // text.size().
  if (i + length > text.size()) length = 1;
  if (length == 1) return byte;
  // 0x7F >> length keeps the lead byte's payload bits. For example, "、" is E3 80 81: 0x03, then
  // (0x03 << 6) | 0x00, then | 0x01 after a shift, gives 0x3001.
  char32_t c = byte & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
  return c;
}

bool Wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

constexpr std::u32string_view kNoBreakBefore = U"、。，．）」』】：；？！ー";
constexpr std::u32string_view kNoBreakAfter = U"（「『【";

// A piece no line breaks inside: a run of narrow characters, or a wide character with the marks
// that keep to it.
struct Piece {
  std::string text = {};
  size_t width = 0;
  bool spaceBefore = false;
};

std::vector<Piece> Pieces(const std::string& text) {
  std::vector<Piece> pieces;
  bool space = false, joinNext = false, lastWide = false;
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    const char32_t c = CodePoint(text, i, length);
    // A newline counts as a space, so the text's own breaks are wrapped again, and a run of spaces
    // becomes one.
    if (c == U' ' || c == U'\n') {
      space = true;
      joinNext = false;
      continue;
    }
    const bool wide = Wide(c);
    // A character joins the piece before only with no space between it and that piece: after an
    // opening mark, in a run of narrow characters, or as a closing mark. Two plain wide characters
    // thus make two pieces, and a line may break between them.
    const bool keepsToLast =
        !space && !pieces.empty() &&
        (joinNext || (!wide && !lastWide) || kNoBreakBefore.find(c) != std::u32string_view::npos);
    if (!keepsToLast) pieces.push_back({.spaceBefore = space});
    pieces.back().text.append(text, i, length);
    pieces.back().width += wide ? 2 : 1;
    joinNext = kNoBreakAfter.find(c) != std::u32string_view::npos;
    lastWide = wide;
    space = false;
  }
  return pieces;
}

}  // namespace

size_t TextWidth(const std::string& utf8) {
  size_t width = 0;
  for (size_t i = 0, length = 0; i < utf8.size(); i += length) {
    width += Wide(CodePoint(utf8, i, length)) ? 2 : 1;
  }
  return width;
}

std::string Wrapped(const std::string& text, size_t column, size_t width) {
  std::string wrapped;
  size_t at = column;
  bool lineEmpty = true;
  for (const Piece& piece : Pieces(text)) {
    // No space is written at the start of a line, whether it is the first line or one after a
    // wrap.
    const size_t space = piece.spaceBefore && !lineEmpty ? 1 : 0;
    // A piece always goes on an empty line even when it is wider than `width`, so only a piece
    // longer than the line passes it.
    if (!lineEmpty && at + space + piece.width > width) {
      wrapped += "\n" + std::string(column, ' ');
      at = column;
    } else if (space) {
      wrapped += ' ';
      ++at;
    }
    wrapped += piece.text;
    at += piece.width;
    lineEmpty = false;
  }
  return wrapped;
}
