// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

// Whether a character would act on a terminal or reorder the text around it rather than show:
// the C0 and C1 controls, DEL, and the bidirectional controls (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069).
bool IsControlCharacter(char32_t c);

// Whether a character takes no room and leaves no mark, or breaks the line where it stands, so
// that a reader could not tell it is there: the zero-width characters (U+200B to U+200F,
// U+2060, U+FEFF) and the line and paragraph separators (U+2028, U+2029).
bool IsInvisibleCharacter(char32_t c);

// A character's code as "U+XXXX" (at least four hexadecimal digits).
std::string CharacterCode(char32_t c);

// UTF-8 text as a terminal may show it: each control or invisible character by its code
// ("U+001B"), each byte that is not part of a UTF-8 character by its value ("\xFF"); the rest
// as it is.
std::string WithControlsShown(const std::string& text);

// What of UTF-8 text cannot be shown: the control characters, the characters `shows` refuses
// (a font's), and each run of bytes that are not part of a UTF-8 character. Each is named once,
// in the order they first come, separated by ", ": a character as itself and its code
// ("😀 (U+1F600)"), a control or invisible one by its code alone ("(U+0009)"), a run of bytes by
// their values ("\xFF\xFE"). Empty when all of it can be shown.
std::string CharactersNotShown(const std::string& text, const std::function<bool(char32_t)>& shows);
