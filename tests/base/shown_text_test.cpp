// SPDX-License-Identifier: MIT
#include "base/shown_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShownText, ControlCharactersAndStrayBytesAreShownByTheirCodes) {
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
      {"a stray byte", "a\xff", "a\\xFF"},
      {"a lone continuation byte", "\x80", "\\x80"},
      {"a character cut short", "a\xe8\xbf", "a\\xE8\\xBF"},
      {"an overlong form", "\xc0\xaf", "\\xC0\\xAF"},
      {"a surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithControlsShown(c.text), c.shown) << c.what;
  }
}

TEST(ShownText, CharacterCodesHaveAtLeastFourDigits) {
  EXPECT_EQ(CharacterCode(0x1B), "U+001B");
  EXPECT_EQ(CharacterCode(0x202E), "U+202E");
  EXPECT_EQ(CharacterCode(0x1D11E), "U+1D11E");
}
