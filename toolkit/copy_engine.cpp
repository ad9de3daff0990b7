// SPDX-License-Identifier: MIT
// The copy engine: fills and exact copies between bitmaps, row by row, with palette matching
// where the formats differ.
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "bitmap_store.h"
#include "palette_match.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// The first and the last k bytes of an n-byte copy (k <= n <= 2k): together the whole row,
// as two fixed-size moves.
template <size_t k>
void CopyEnds(uchar* d, const uchar* s, size_t n) {
  std::memcpy(d, s, k);
  std::memcpy(d + n - k, s + n - k, k);
}

// Copies a row of 1 to 64 bytes between buffers that do not overlap. Tile rows are this short,
// and a call to memcpy for each row costs more than the copy.
void CopyShortRow(uchar* d, const uchar* s, size_t n) {
  if (n >= 32) {
    CopyEnds<32>(d, s, n);
  } else if (n >= 16) {
    CopyEnds<16>(d, s, n);
  } else if (n >= 8) {
    CopyEnds<8>(d, s, n);
  } else if (n >= 4) {
    CopyEnds<4>(d, s, n);
  } else if (n >= 2) {
    CopyEnds<2>(d, s, n);
  } else {
    *d = *s;
  }
}

constexpr size_t kShortRowBytes = 64;

// Row copies within one buffer or between two; memmove, bottom-up where a copy inside one
// buffer moves down, so overlapping copies stay exact.
void CopyRows(uchar* dst, qsizetype dstStride, const uchar* src, qsizetype srcStride, const Span& s,
              int bytesPerPixel) {
  const size_t rowBytes = static_cast<size_t>(s.w) * bytesPerPixel;
  uchar* d = dst + s.dy * dstStride + static_cast<qsizetype>(s.dx) * bytesPerPixel;
  const uchar* p = src + s.sy * srcStride + static_cast<qsizetype>(s.sx) * bytesPerPixel;
  if (dst == src && s.dy > s.sy) {
    for (int row = s.h - 1; row >= 0; --row) {
      std::memmove(d + row * dstStride, p + row * srcStride, rowBytes);
    }
  } else if (dst == src) {
    for (int row = 0; row < s.h; ++row) {
      std::memmove(d + row * dstStride, p + row * srcStride, rowBytes);
    }
  } else if (rowBytes <= kShortRowBytes) {
    for (int row = 0; row < s.h; ++row) {
      CopyShortRow(d + row * dstStride, p + row * srcStride, rowBytes);
    }
  } else {
    for (int row = 0; row < s.h; ++row) {
      std::memcpy(d + row * dstStride, p + row * srcStride, rowBytes);
    }
  }
}

}  // namespace

// Coordinates are widened so that rectangles near the ends of int cannot overflow.
bool ClipSpan(const TRect& dest, int destWidth, int destHeight, const TRect& src, int srcWidth,
              int srcHeight, Span& span) {
  int64_t dx = dest.Left, dy = dest.Top, sx = src.Left, sy = src.Top;
  int64_t w = int64_t{dest.Right} - dest.Left;
  int64_t h = int64_t{dest.Bottom} - dest.Top;
  const int64_t cutLeft = std::max({int64_t{0}, -dx, -sx});
  const int64_t cutTop = std::max({int64_t{0}, -dy, -sy});
  dx += cutLeft;
  sx += cutLeft;
  w -= cutLeft;
  dy += cutTop;
  sy += cutTop;
  h -= cutTop;
  w = std::min({w, destWidth - dx, srcWidth - sx});
  h = std::min({h, destHeight - dy, srcHeight - sy});
  if (w <= 0 || h <= 0) return false;
  span = Span{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sx),
              static_cast<int>(sy), static_cast<int>(w),  static_cast<int>(h)};
  return true;
}

void TBitmap::Data::Fill(const Span& s, QRgb rgb) {
  Touched();
  if (IsPalette()) {
    const uchar index = NearestIndex(palette, rgb);
    for (int y = s.dy; y < s.dy + s.h; ++y) std::memset(image.scanLine(y) + s.dx, index, s.w);
  } else {
    for (int y = s.dy; y < s.dy + s.h; ++y) {
      std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + s.dx, s.w, rgb | kOpaque);
    }
  }
}

// The same-size copy behind CopyRect and Draw. The destination's bits are taken before the
// source's: when both share one buffer (a copy within a bitmap), that is then the same,
// detached buffer; when an Assign made them share, the destination detaches first.
void TBitmap::Data::Blit(const Span& s, const Data& src) {
  if (!IsPalette()) {
    uchar* dst = image.bits();
    const QImage& from = src.Drawing();
    CopyRows(dst, image.bytesPerLine(), from.constBits(), from.bytesPerLine(), s, 4);
  } else if (src.IsPalette() && src.palette == palette) {
    uchar* dst = image.bits();
    CopyRows(dst, image.bytesPerLine(), src.image.constBits(), src.image.bytesPerLine(), s, 1);
  } else {
    // Another palette or direct colour: each colour becomes the nearest entry of ours. The
    // source is never this bitmap here (its palette would be ours).
    const QImage& from = src.Drawing();
    QRgb lastColor = 0;
    uchar lastIndex = NearestIndex(palette, lastColor);
    for (int row = 0; row < s.h; ++row) {
      const QRgb* in = reinterpret_cast<const QRgb*>(from.constScanLine(s.sy + row)) + s.sx;
      uchar* out = image.scanLine(s.dy + row) + s.dx;
      for (int x = 0; x < s.w; ++x) {
        const QRgb color = in[x] & 0xFFFFFFu;
        if (color != lastColor) {
          lastColor = color;
          lastIndex = NearestIndex(palette, color);
        }
        out[x] = lastIndex;
      }
    }
  }
  Touched();
}

// A copy between rectangles of different sizes scales with nearest-neighbour sampling; the
// program itself never asks for one.
void TBitmap::Data::Stretch(const TRect& dest, const Data& src, const TRect& srcRect) {
  const QImage from = src.Drawing();  // shared, so painting on ourselves detaches first
  QImage target = IsPalette() ? Drawing().copy() : image;
  {
    QPainter painter(&target);
    painter.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), from,
                      QRect(srcRect.Left, srcRect.Top, srcRect.Width(), srcRect.Height()));
  }
  if (!IsPalette()) {
    image = std::move(target);
    Touched();
    return;
  }
  Span all{0, 0, 0, 0, width, height};
  Data painted;
  painted.width = width;
  painted.height = height;
  painted.image = std::move(target);
  Blit(all, painted);
}
