// SPDX-License-Identifier: MIT
// The walk's key table.
#include "ui/walk_keys.h"

#include <utility>

#include "model/cell_codes.h"
#include "toolkit/forms.h"

int32_t DirectionOfKey(uint16_t key, TShiftState shift) {
  static constexpr std::pair<uint16_t, int32_t> kKeys[] = {
      {VK_LEFT, SideLeft},    {VK_RIGHT, SideRight},   {VK_UP, SideUp},       {VK_DOWN, SideDown},
      {VK_NUMPAD4, SideLeft}, {VK_NUMPAD6, SideRight}, {VK_NUMPAD8, SideUp},  {VK_NUMPAD2, SideDown},
      {'A', SideLeft},        {'D', SideRight},        {'W', SideUp},         {'S', SideDown},
      {'H', SideLeft},        {'L', SideRight},        {'K', SideUp},         {'J', SideDown},
  };
  const bool letter = key >= 'A' && key <= 'Z';
  // Only letters are refused with Ctrl or Alt, so Ctrl with an arrow still walks. Shift is let
  // through, and WalkKey uses it to choose a run.
  if (letter && (shift & (ssCtrl | ssAlt))) return -1;
  // A linear search over sixteen pairs in which each key appears once, so the first match is the
  // only one.
  for (const auto& [k, direction] : kKeys)
    if (k == key) return direction;
  return -1;
}

bool IsRestartKey(uint16_t key) { return key == VK_ESCAPE || key == VK_HOME; }
