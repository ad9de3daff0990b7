// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "toolkit/graphics.h"

// The largest picture korvane-maze draws, the largest bitmap there is: 256 MB for a palette
// picture, 1 GB in direct colour.
constexpr int64_t kMaxPicturePixels = kMaxCanvasPixels;

// True when the picture of a maze of columns x rows cells of tile edge n is not too large.
constexpr bool PictureSizeAllowed(int64_t columns, int64_t rows, int64_t n) {
  return columns * n * rows * n <= kMaxPicturePixels;
}
