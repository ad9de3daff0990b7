// SPDX-License-Identifier: MIT
#pragma once

// The pixels behind a TBitmap, shared by the toolkit's graphics files only: the store itself
// (bitmap_store.cpp) and the copy engine that draws into it (copy_engine.cpp).

#include <QImage>
#include <QList>

#include "graphics.h"

// A copy of w x h pixels from (sx, sy) of the source to (dx, dy) of the destination, both
// already clipped to their bitmaps.
struct Span {
  int dx, dy, sx, sy, w, h;
};

// Clips a same-size copy to both bitmaps; false when nothing is left to copy.
bool ClipSpan(const TRect& dest, int destWidth, int destHeight, const TRect& src, int srcWidth,
              int srcHeight, Span& span);

// The picture: Format_RGB32 for direct colour (the device format included), Format_Indexed8
// with the bitmap's colour table for 1-, 4- and 8-bit bitmaps. A palette bitmap keeps a
// drawing-ready 32-bit copy, made on first use after each change, so that copying tiles from a
// sheet never converts the sheet again.
struct TBitmap::Data {
  int width = 0;
  int height = 0;
  TPixelFormat format = pfDevice;
  QList<QRgb> palette;     // palette formats only; kept while the bitmap has no pixels
  QImage image;            // null while width or height is 0
  mutable QImage drawing;  // palette formats: the 32-bit copy, null when stale

  bool IsPalette() const { return PaletteBits(format) != 0; }

  // Every change of the pixels makes the drawing copy stale.
  void Touched() {
    if (IsPalette()) drawing = QImage();
  }

  // The picture in Format_RGB32: the image itself, or the palette bitmap's drawing copy.
  const QImage& Drawing() const;
  // A white picture of w x h pixels in this bitmap's format: in a palette, the entry nearest to
  // white. Throws EOutOfMemory.
  QImage NewImage(int w, int h) const;
  // A new size, keeping the pixels the old and the new size share; the rest is white.
  void Resize(int w, int h);

  // The copy engine (copy_engine.cpp).
  void Fill(const Span& s, QRgb rgb);
  void Blit(const Span& s, const Data& src);
  void Stretch(const TRect& dest, const Data& src, const TRect& srcRect);
};
