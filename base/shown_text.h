// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Whether a character would act on a terminal or reorder the text around it rather than show:
// the C0 and C1 controls, DEL, and the bidirectional controls (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069).
bool IsControlCharacter(char32_t c);

// A character's code as "U+XXXX" (at least four hexadecimal digits).
std::string CharacterCode(char32_t c);

// UTF-8 text as a terminal may show it: each control character by its code ("U+001B"), each
// byte that is not part of a UTF-8 character by its value ("\xFF"); the rest as it is.
std::string WithControlsShown(const std::string& text);
