// SPDX-License-Identifier: MIT
#include "base/shown_text.h"

#include <gtest/gtest.h>

#include <string>

// Each case pairs an input with its expected output. Printable text passes through unchanged,
// including characters beyond U+FFFF. Control and invisible formatting characters become U+ codes,
// and each byte outside valid UTF-8 becomes a backslash, x and two upper-case hex digits.
TEST(ShownText, ControlAndInvisibleCharactersAndStrayBytesAreShownByTheirCodes) {
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text", "cannot write a.png: No such file", "cannot write a.png: No such file"},
      {"Japanese and a character beyond 16 bits", "迷路 𝄞", "迷路 𝄞"},
      {"terminal escapes", "\x1b[2J\x1b]0;pwned\a", "U+001B[2JU+001B]0;pwnedU+0007"},
      {"line ends, tab and DEL", "a\nb\r\tc\x7f", "aU+000AbU+000DU+0009cU+007F"},
      {"C1 controls", "\xc2\x80x\xc2\x9b", "U+0080xU+009B"},
      {"the first character after C1", "\xc2\xa0", "\xc2\xa0"},
      {"bidirectional embeddings and overrides", "\xe2\x80\xaa\xe2\x80\xae", "U+202AU+202E"},
      {"bidirectional isolates", "\xe2\x81\xa6\xe2\x81\xa9", "U+2066U+2069"},
      {"bidirectional marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "U+200EU+200FU+061C"},
      {"zero-width space, joiners and marks", "a\u200b\u200c\u200d\u200e\u200fb",
       "aU+200BU+200CU+200DU+200EU+200Fb"},
      {"word joiner and byte order mark", "\u2060x\ufeff", "U+2060xU+FEFF"},
      {"line and paragraph separators", "a\u2028b\u2029", "aU+2028bU+2029"},
      {"the characters beside them show", "\u200a\u2010\u2027\u202f\u205f\u2061",
       "\u200a\u2010\u2027\u202f\u205f\u2061"},
      {"a stray byte", "a\xff", "a\\xFF"},
      {"a lone continuation byte", "\x80", "\\x80"},
      {"a character cut short", "a\xe8\xbf", "a\\xE8\\xBF"},
      {"an overlong form", "\xc0\xaf", "\\xC0\\xAF"},
      {"a surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) {
    // The case's label is streamed after the check so that a failure names the case that broke.
    EXPECT_EQ(WithControlsShown(c.text), c.shown) << c.what;
  }
}

// Codes are zero-padded to four hex digits and grow past four only when the value needs it, as
// 0x1D11E gives five.
TEST(ShownText, CharacterCodesHaveAtLeastFourDigits) {
  EXPECT_EQ(CharacterCode(0x1B), "U+001B");
  EXPECT_EQ(CharacterCode(0x202E), "U+202E");
  EXPECT_EQ(CharacterCode(0x1D11E), "U+1D11E");
}

TEST(ShownText, CharactersNotShownAreNamedOnceInTheirOrder) {
  // A font of ASCII letters and U+200B only.
  const auto shows = [](char32_t c) { return (c >= 'a' && c <= 'z') || c == 0x200B; };
  struct Case {
    const char* what;
    std::string text;
    std::string named;
  };
  // Named entries are joined by a comma and a space. A visible character the predicate rejects
  // shows itself, then its code. A control or invisible character shows its code alone, a repeat
  // is named once, and adjacent stray bytes form one run. With this predicate U+200B is accepted
  // and so never named, while U+2028 is rejected and named by its code only.
  const Case cases[] = {
      {"all shown", "maze", ""},
      {"characters the font lacks", "a迷b😀迷", "迷 (U+8FF7), 😀 (U+1F600)"},
      {"control characters, even where the font has them", "a\tb\x1b", "(U+0009), (U+001B)"},
      {"an invisible character the font lacks, by its code", "a\u2028b\u200b", "(U+2028)"},
      {"stray bytes, as one run", "bad\xff\xfe", "\\xFF\\xFE"},
      {"runs apart, each named",
       "\xff"
       "a\xfe"
       "b\xff",
       "\\xFF, \\xFE"},
      {"a character cut short before one the font lacks", "\xe8\xbf迷", "\\xE8\\xBF, 迷 (U+8FF7)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharactersNotShown(c.text, shows), c.named) << c.what;
  }
}
