// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "toolkit/controls.h"

// The keys of the walk, as the form reports them (forms.h).

// The direction a walking key goes: the arrows, the number pad's 4 6 8 2 (with NumLock on; off,
// they are the arrows), W A S D, and vi's h j k l; -1 for any other key and for a letter with
// Ctrl or Alt, which belongs to the menu.
int32_t DirectionOfKey(uint16_t key, TShiftState shift);

// Esc and Home: the same maze again from the start.
bool IsRestartKey(uint16_t key);
