// SPDX-License-Identifier: MIT
#include "palette_match.h"

#include <cstdint>

uchar NearestIndex(const QList<QRgb>& palette, QRgb rgb) {
  int best = 0;
  int bestDistance = INT32_MAX;
  for (int i = 0; i < palette.size(); ++i) {
    const int dr = qRed(palette[i]) - qRed(rgb);
    const int dg = qGreen(palette[i]) - qGreen(rgb);
    const int db = qBlue(palette[i]) - qBlue(rgb);
    const int distance = dr * dr + dg * dg + db * db;
    // Strict less-than keeps the first of equally close entries. Distances reach at most 3·255² =
    // 195075, which fits an int, and zero cannot be beaten, so the loop stops there.
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return static_cast<uchar>(best);
}
