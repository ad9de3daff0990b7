// SPDX-License-Identifier: MIT
#include "tools/wrapped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each wide character counts as two columns and each narrow one as one: "使い方: " is three wide
// characters and two narrow ones, 3 × 2 + 2 = 8.
TEST(TextWidthTest, WideCharactersTakeTwoColumns) {
  EXPECT_EQ(TextWidth("usage: "), 7u);
  EXPECT_EQ(TextWidth("使い方: "), 8u);
  EXPECT_EQ(TextWidth("Ａ×1"), 4u);  // × is narrow, as terminals show it
}

// One line of wrapping: the text, the column limit it must fit and the text Wrapped is expected to
// give, with its `what` naming the rule the case checks.
struct WrapCase {
  const char* what;
  const char* text;
  size_t width;
  const char* wrapped;  // lines after the first start at column 2
};

class WrappedTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrappedTest, BreaksWhereTheLanguageAllows) {
  const WrapCase& c = GetParam();
  // The 2 is the indent of every line after the first, and it counts toward the width: at 12,
  // "build N mazes" (13) is too long, while "  mazes each" is exactly 12.
  EXPECT_EQ(Wrapped(c.text, 2, c.width), c.wrapped) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WrappedTest,
    testing::Values(
        WrapCase{"English at spaces", "build N mazes each", 12, "build N\n  mazes each"},
        WrapCase{"a word longer than the line stays whole", "a thoroughly", 8, "a\n  thoroughly"},
        WrapCase{"Japanese between characters", "迷路を作る", 8, "迷路を\n  作る"},
        WrapCase{"not before a closing mark", "迷路を、作る", 8, "迷路\n  を、作\n  る"},
        WrapCase{"not after an opening mark", "迷路（既定", 8, "迷路\n  （既定"},
        WrapCase{"Latin inside Japanese kept whole", "迷路 BLACKMAP", 12, "迷路\n  BLACKMAP"},
        WrapCase{"a newline is a space", "a\nb", 20, "a b"}));

}  // namespace
