// SPDX-License-Identifier: MIT
#pragma once

#include "base/bmp_writer.h"

// MAINICON: the two characters of 迷路 as light-blue corridors on dark blue, 32 × 32 pixels in
// 16 colours.
IndexedPicture DrawIcon();
// The icon for the smallest sizes, 16 × 16 in the same colours: 迷 alone, where both characters
// would have no room for their walls.
IndexedPicture DrawSmallIcon();
// 迷路プリント's icon: 迷 as corridors on a sheet of paper with a folded corner and a name line,
// on the same dark blue, 32 × 32; and 16 × 16 without the line.
IndexedPicture DrawPrintIcon();
IndexedPicture DrawSmallPrintIcon();
