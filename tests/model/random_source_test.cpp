// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "model/random_source.h"

// Two rounds show the reset restores the same six values and restarts the draw counter, which
// counts each NextRandom.
TEST(RandomSource, StartsFromTheSameStateEveryTime) {
  const int32_t expected[] = {1410184549, 672584604, 1915668986, 576821944, 167078712, 174053283};
  for (int round = 0; round < 2; ++round) {
    ResetRandomSource();
    for (int32_t value : expected) EXPECT_EQ(NextRandom(), value);
    EXPECT_EQ(RandomDrawCount(), 6u);
  }
}
