// SPDX-License-Identifier: MIT
#pragma once

#include "base/bmp_writer.h"

// MAINICON: the two characters of 迷路 as light-blue corridors on dark blue, 32 × 32 pixels in
// 16 colours.
IndexedPicture DrawIcon();
