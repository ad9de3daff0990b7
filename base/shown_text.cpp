// SPDX-License-Identifier: MIT
#include "base/shown_text.h"

#include <cstdio>

namespace {

// The length of the UTF-8 character at text[at] and its code; 0 when the bytes there are not
// one (a stray or missing continuation byte, an overlong form, a surrogate, a code above
// U+10FFFF).
std::size_t DecodeCharacter(const std::string& text, std::size_t at, char32_t& c) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char first = byte(0);
  std::size_t length = 0;
  char32_t smallest = 0;
  if (first < 0x80) {
    c = first;
    return 1;
  } else if ((first & 0xE0) == 0xC0) {
    length = 2, c = first & 0x1F, smallest = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3, c = first & 0x0F, smallest = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4, c = first & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(k) & 0x3F);
  }
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string CharacterCode(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

std::string WithControlsShown(const std::string& text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeCharacter(text, at, c);
    if (length == 0) {
      char value[8];
      std::snprintf(value, sizeof value, "\\x%02X", static_cast<unsigned char>(text[at]));
      shown += value;
      ++at;
    } else {
      shown += IsControlCharacter(c) ? CharacterCode(c) : text.substr(at, length);
      at += length;
    }
  }
  return shown;
}
