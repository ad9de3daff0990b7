// SPDX-License-Identifier: MIT
// The walk's key table: which key goes which way.
#include "ui/walk_keys.h"

#include <gtest/gtest.h>

#include "model/cell_codes.h"
#include "toolkit/forms.h"

namespace {

TEST(WalkKeys, EveryWalkingKeyGoesItsWay) {
  struct Case {
    uint16_t key;
    TShiftState shift;
    int32_t direction;  // -1: not a walking key
  };
  const Case cases[] = {
      {VK_LEFT, 0, SideLeft},
      {VK_RIGHT, 0, SideRight},
      {VK_UP, 0, SideUp},
      {VK_DOWN, 0, SideDown},
      {VK_NUMPAD4, 0, SideLeft},
      {VK_NUMPAD6, 0, SideRight},
      {VK_NUMPAD8, 0, SideUp},
      {VK_NUMPAD2, 0, SideDown},
      {'A', 0, SideLeft},
      {'D', 0, SideRight},
      {'W', 0, SideUp},
      {'S', 0, SideDown},
      {'H', 0, SideLeft},
      {'L', 0, SideRight},
      {'K', 0, SideUp},
      {'J', 0, SideDown},
      {'D', ssShift, SideRight},        // Shift runs with a letter too
      {VK_NUMPAD2, ssShift, SideDown},  //
      {'D', ssCtrl, -1},                // a letter with Ctrl or Alt is the menu's
      {'J', ssAlt, -1},                 //
      {VK_LEFT, ssCtrl, SideLeft},      // an arrow is no menu's
      {'B', 0, -1},
      {VK_NUMPAD0 + 5, 0, -1},
      {VK_NUMPAD0 + 7, 0, -1},
      {'4', 0, -1},  // the digits above the letters
      {VK_HOME, 0, -1},
      {VK_ESCAPE, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DirectionOfKey(c.key, c.shift), c.direction) << "key " << c.key << ", " << c.shift;
}

TEST(WalkKeys, EscAndHomeRestart) {
  for (const uint16_t key : {VK_ESCAPE, VK_HOME}) EXPECT_TRUE(IsRestartKey(key)) << key;
  const uint16_t others[] = {VK_LEFT, 'H', VK_NUMPAD0 + 7};
  for (const uint16_t key : others) EXPECT_FALSE(IsRestartKey(key)) << key;
}

}  // namespace
