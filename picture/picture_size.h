// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The largest picture korvane-maze draws: 256 MB for a palette picture, 1 GB in direct colour.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 28;

// True when the picture of a maze of columns x rows cells of tile edge n is not too large.
constexpr bool PictureSizeAllowed(int64_t columns, int64_t rows, int64_t n) {
  return columns * n * rows * n <= kMaxPicturePixels;
}
