// SPDX-License-Identifier: MIT
#pragma once

#include "base/bmp_writer.h"

// MAINICON: the two characters of 迷路 as light-blue corridors on dark blue, 32 × 32 pixels in
// 16 colours.
IndexedPicture DrawIcon();
// The icon for the smallest sizes, 16 × 16 in the same colours: 迷 alone, where both characters
// would have no room for their walls.
IndexedPicture DrawSmallIcon();
