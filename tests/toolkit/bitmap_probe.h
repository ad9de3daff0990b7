// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

#include "toolkit/graphics.h"

// Everything a bitmap shows to its users, to compare a bitmap before and after an operation.
struct BitmapState {
  int width = 0;
  int height = 0;
  TPixelFormat format = pfDevice;
  std::vector<uint32_t> palette;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, rows from the top
  bool operator==(const BitmapState&) const = default;
};

inline std::vector<uint32_t> PixelsOf(const QImage& image) {
  std::vector<uint32_t> pixels;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) pixels.push_back(rgb.pixel(x, y) & 0xFFFFFFu);
  }
  return pixels;
}

inline BitmapState StateOf(const TBitmap& bitmap) {
  return BitmapState{bitmap.Width(), bitmap.Height(), bitmap.PixelFormat(), bitmap.Palette(),
                     PixelsOf(bitmap.ToImage())};
}

inline uint32_t PixelAt(const TBitmap& bitmap, int x, int y) {
  return bitmap.ToImage().pixel(x, y) & 0xFFFFFFu;
}
