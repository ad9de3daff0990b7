// SPDX-License-Identifier: MIT
#include "picture/pixel_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/exception.h"

// placed is the pixels per inch the picture gets across the given width. For example, 600 pixels
// over 127 mm is 120 per inch; 300 ppi then asks 2.5, rounded up to 3. The 1e-9 keeps an exact
// ratio such as 2.0 from becoming 3 through rounding error, and the result is never below 1.
int BlockFactor(double pixels, double millimetres, double ppi) {
  const double placed = pixels / (millimetres / 25.4);
  return std::max(1, static_cast<int>(std::ceil(ppi / placed - 1e-9)));
}

QImage EnlargeByBlocks(const QImage& picture, int factor) {
  if (factor == 1) return picture;
  QImage large(picture.width() * factor, picture.height() * factor, picture.format());
  if (large.isNull()) throw EOutOfMemory();
  large.setColorTable(picture.colorTable());
  // Bytes per pixel from the depth: 1 for Format_Indexed8, 4 for Format_RGB32. The colour table
  // copied above keeps the indices meaning the same colours.
  const int bytes = picture.depth() / 8;
  for (int y = 0; y < picture.height(); ++y) {
    const uchar* in = picture.constScanLine(y);
    uchar* first = large.scanLine(y * factor);
    for (int x = 0; x < picture.width(); ++x) {
      for (int k = 0; k < factor; ++k) {
        std::memcpy(first + (x * factor + k) * bytes, in + x * bytes, static_cast<size_t>(bytes));
      }
    }
    const size_t row = static_cast<size_t>(large.width()) * static_cast<size_t>(bytes);
    // Only the first row of each block is built pixel by pixel; the other factor − 1 rows are
    // copies of it.
    for (int k = 1; k < factor; ++k) std::memcpy(large.scanLine(y * factor + k), first, row);
  }
  return large;
}
