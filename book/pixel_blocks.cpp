// SPDX-License-Identifier: MIT
#include "book/pixel_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/exception.h"

// Pixels an inch as placed: 300 pixels over 100 mm is 300 / 3.937 = 76.2, and 300 ppi needs 300 /
// 76.2 = 3.94, so 4. The 1e-9 keeps a quotient a rounding error above a whole number at that
// number.
int BlockFactor(double pixels, double millimetres, double ppi) {
  const double placed = pixels / (millimetres / 25.4);
  return std::max(1, static_cast<int>(std::ceil(ppi / placed - 1e-9)));
}

namespace {

// One row of `width` pixels of type Pixel, each repeated factor times.
template <typename Pixel>
void EnlargeRow(const uchar* in, uchar* out, int width, int factor) {
  const Pixel* from = reinterpret_cast<const Pixel*>(in);
  Pixel* to = reinterpret_cast<Pixel*>(out);
  // Each source pixel fills the next `factor` pixels of the row, so `to` moves on by `factor` each
  // step.
  for (int x = 0; x < width; ++x, to += factor) std::fill_n(to, factor, from[x]);
}

}  // namespace

QImage EnlargeByBlocks(const QImage& picture, int factor) {
  // A factor of 1 gives back the picture itself, with no new image made.
  if (factor == 1) return picture;
  QImage large(picture.width() * factor, picture.height() * factor, picture.format());
  if (large.isNull()) throw EOutOfMemory();
  large.setColorTable(picture.colorTable());
  const int width = picture.width();
  const size_t row = static_cast<size_t>(large.bytesPerLine());
  for (int y = 0; y < picture.height(); ++y) {
    // Only the first of each block's rows is filled pixel by pixel; the other factor − 1 rows copy
    // its whole line, padding included.
    uchar* first = large.scanLine(y * factor);
    // A depth of 8 is the Indexed8 case; any other depth is read as 32-bit pixels.
    if (picture.depth() == 8) {
      EnlargeRow<uchar>(picture.constScanLine(y), first, width, factor);
    } else {
      EnlargeRow<quint32>(picture.constScanLine(y), first, width, factor);
    }
    for (int k = 1; k < factor; ++k) std::memcpy(large.scanLine(y * factor + k), first, row);
  }
  return large;
}

QImage InFewestBits(const QImage& picture) {
  const QList<QRgb> table = picture.colorTable();
  // Only RGB is compared, so a colour's alpha does not count.
  const bool blackAndWhite = picture.format() == QImage::Format_Indexed8 && !table.isEmpty() &&
                             std::all_of(table.begin(), table.end(), [](QRgb c) {
                               return (c & 0xFFFFFF) == 0 || (c & 0xFFFFFF) == 0xFFFFFF;
                             });
  if (!blackAndWhite) return picture;
  // Qt's conversion with a colour table sets each pixel on its own: a hundred times slower.
  QImage mono(picture.size(), QImage::Format_Mono);
  if (mono.isNull()) throw EOutOfMemory();
  mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  // Every pixel starts at index 0, black; white ones then get their bit, the leftmost pixel in a
  // byte's highest bit (x = 10 sets 0x20 of byte 1).
  mono.fill(0);
  bool white[256] = {};
  // An index past the colour table stays black.
  for (int i = 0; i < table.size() && i < 256; ++i) white[i] = (table[i] & 0xFFFFFF) != 0;
  const int width = picture.width();
  const int height = picture.height();
  for (int y = 0; y < height; ++y) {
    const uchar* in = picture.constScanLine(y);
    uchar* out = mono.scanLine(y);
    for (int x = 0; x < width; ++x) {
      if (white[in[x]]) out[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
    }
  }
  return mono;
}
