// SPDX-License-Identifier: MIT
#include "base/shown_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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
    // Worked example: é is C3 A9; 0xC3 & 0x1F gives 0x03, then (0x03 << 6) | (0xA9 & 0x3F) = 0xC0
    // | 0x29 = 0xE9.
    length = 2, c = first & 0x1F, smallest = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3, c = first & 0x0F, smallest = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4, c = first & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  // Checked before any continuation byte is read, so a character cut off by the end of the text
  // gives 0 instead of reading past it.
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(k) & 0x3F);
  }
  // The smallest bound rejects overlong forms: C1 BF decodes to 0x7F, below 0x80, so it is two
  // stray bytes, not DEL.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

std::string ByteValue(char byte) {
  char value[8];
  // The cast keeps a negative char from printing as a sign-extended FFFFFFFF, so byte 0xFF gives
  // exactly "\xFF".
  std::snprintf(value, sizeof value, "\\x%02X", static_cast<unsigned char>(byte));
  return value;
}

// Walks UTF-8 text: calls `character(c, bytes)` for each character and `stray(byte)` for each
// byte that is not part of one.
template <typename Character, typename Stray>
void ForEachCharacter(const std::string& text, Character character, Stray stray) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeCharacter(text, at, c);
    // A byte that begins no valid character is reported alone, and decoding restarts at the next
    // byte, so a bad lead byte does not swallow a valid character after it.
    if (length == 0) {
      stray(text[at]);
      ++at;
    } else {
      character(c, text.substr(at, length));
      at += length;
    }
  }
}

}  // namespace

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsInvisibleCharacter(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || c == 0x2028 || c == 0x2029;
}

std::string CharacterCode(char32_t c) {
  char code[16];
  // Padded to four digits but never cut: 0x9 gives U+0009, 0x1F600 gives U+1F600.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

std::string WithControlsShown(const std::string& text) {
  std::string shown;
  ForEachCharacter(
      text,
      [&](char32_t c, const std::string& bytes) {
        shown += IsControlCharacter(c) || IsInvisibleCharacter(c) ? CharacterCode(c) : bytes;
      },
      [&](char byte) { shown += ByteValue(byte); });
  return shown;
}

std::string CharactersNotShown(const std::string& text,
                               const std::function<bool(char32_t)>& shows) {
  std::vector<std::string> named;
  std::string stray;  // the run of stray bytes being read
  const auto name = [&](const std::string& what) {
    // A linear search keeps each entry once, in the order it first came.
    if (std::find(named.begin(), named.end(), what) == named.end()) named.push_back(what);
  };
  // Each run of stray bytes ends at the next character or at the end of the text, so adjacent
  // bytes FF FE become the single entry "\xFF\xFE".
  const auto endRun = [&] {
    if (!stray.empty()) name(stray);
    stray.clear();
  };
  ForEachCharacter(
      text,
      [&](char32_t c, const std::string& bytes) {
        endRun();
        if (IsControlCharacter(c) || IsInvisibleCharacter(c)) {
          // A control is always named, and an invisible character only when shows refuses it; both
          // are named by code alone.
          if (IsControlCharacter(c) || !shows(c)) name("(" + CharacterCode(c) + ")");
        } else if (!shows(c)) {
          name(bytes + " (" + CharacterCode(c) + ")");
        }
      },
      [&](char byte) { stray += ByteValue(byte); });
  // Closes a run of stray bytes at the very end of the text, which no later character would end.
  endRun();
  std::string list;
  for (const std::string& what : named) list += (list.empty() ? "" : ", ") + what;
  return list;
}
