// SPDX-License-Identifier: MIT
#include "bitmap_store.h"

#include <algorithm>
#include <cstring>

#include "base/exception.h"
#include "palette_match.h"

// Made on first use and cached in the mutable drawing field until Touched clears it; a
// direct-colour bitmap returns its image, so callers always get Format_RGB32.
const QImage& TBitmap::Data::Drawing() const {
  if (!IsPalette() || image.isNull()) return image;
  if (drawing.isNull()) {
    drawing = image.convertToFormat(QImage::Format_RGB32);
    if (drawing.isNull()) throw EOutOfMemory();
  }
  return drawing;
}

QImage TBitmap::Data::NewImage(int w, int h) const {
  // The product is taken in 64 bits so that it cannot overflow int before the check.
  if (int64_t{w} * h > kMaxCanvasPixels) throw EOutOfMemory();
  QImage fresh(w, h, IsPalette() ? QImage::Format_Indexed8 : QImage::Format_RGB32);
  if (fresh.isNull()) throw EOutOfMemory();
  if (IsPalette()) {
    fresh.setColorTable(palette);
    fresh.fill(static_cast<uint>(NearestIndex(palette, qRgb(255, 255, 255))));
  } else {
    fresh.fill(0xFFFFFFFFu);
  }
  return fresh;
}

void TBitmap::Data::Resize(int w, int h) {
  QImage fresh;
  if (w > 0 && h > 0) {
    fresh = NewImage(w, h);
    const int rows = std::min(h, height);
    const int columns = std::min(w, width);
    if (rows > 0 && columns > 0) {
      // Indexed8 rows hold one byte a pixel and RGB32 four; only the columns both sizes share are
      // copied.
      const size_t rowBytes = static_cast<size_t>(columns) * (IsPalette() ? 1 : 4);
      for (int y = 0; y < rows; ++y)
        std::memcpy(fresh.scanLine(y), image.constScanLine(y), rowBytes);
    }
  }
  // A zero width or height leaves the image null.
  image = std::move(fresh);
  width = w;
  height = h;
  Touched();
}
