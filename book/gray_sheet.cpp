// SPDX-License-Identifier: MIT
#include "book/gray_sheet.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>

#include "base/exception.h"
#include "book/picture_streams.h"
#include "picture/picture_files.h"
#include "picture/sheet_format.h"

namespace {

// The luma in thousandths, whole numbers so that the order never depends on rounding.
int Luma(QRgb c) { return 299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c); }

}  // namespace

// The result is indexed like colours, so grays[i] is the gray of colours[i].
std::vector<int> GraysOf(const std::vector<QRgb>& colours) {
  const size_t n = colours.size();
  std::vector<int> grays(n);
  // A single colour would make last 0 and divide by zero below. So one colour, like more than 256,
  // takes its own luma rounded to 0..255: (Luma + 500) / 1000.
  if (n > 256 || n < 2) {
    for (size_t i = 0; i < n; ++i) grays[i] = (Luma(colours[i]) + 500) / 1000;
    return grays;
  }
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  // Ties are broken by the RGB value without alpha, so equal lumas still sort the same way every
  // time.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int la = Luma(colours[a]);
    const int lb = Luma(colours[b]);
    return la != lb ? la < lb : (colours[a] & 0xFFFFFF) < (colours[b] & 0xFFFFFF);
  });
  // Rank r of n on `top` levels, halves upwards.
  const int top = (1 << BitsFor(n)) - 1;
  // Ranks spread over 0..top with half-up rounding. With 3 colours and top 3: rank 1 gives (2·1·3
  // + 2) / 4 = 2, and 2 × 85 = 170.
  const int64_t last = static_cast<int64_t>(n) - 1;
  for (size_t r = 0; r < n; ++r) {
    const int64_t level = (2 * static_cast<int64_t>(r) * top + last) / (2 * last);
    // The step 255 / top is exact for 1, 3, 15 and 255 (255, 85, 17, 1), so the top level lands on
    // 255.
    grays[order[r]] = static_cast<int>(level * (255 / top));
  }
  return grays;
}

std::unique_ptr<PictureSheet> GraySheet(const PictureSheet& design) {
  const QImage tiles = SheetPixels(design.Image());
  // A palette image is read through its colour table; any other format is first converted to
  // RGB32.
  const bool indexed = tiles.format() == QImage::Format_Indexed8;
  const QImage rgb = indexed ? QImage() : tiles.convertToFormat(QImage::Format_RGB32);
  if (!indexed && rgb.isNull()) throw EOutOfMemory();
  // The colours the tiles use, in the order first met.
  std::vector<QRgb> colours;
  std::unordered_map<QRgb, size_t> index;
  const auto colourAt = [&](int x, int y) {
    // Alpha is forced to opaque, so the key is the same in both passes whatever the source holds.
    return 0xFF000000 | (indexed ? tiles.color(tiles.pixelIndex(x, y))
                                 : reinterpret_cast<const QRgb*>(rgb.constScanLine(y))[x]);
  };
  for (int y = 0; y < tiles.height(); ++y) {
    for (int x = 0; x < tiles.width(); ++x) {
      const QRgb c = colourAt(x, y);
      // emplace fails for a colour already seen, so colours keeps the order in which colours were
      // first met.
      if (index.emplace(c, colours.size()).second) colours.push_back(c);
    }
  }
  const std::vector<int> grays = GraysOf(colours);
  QImage gray(tiles.size(), QImage::Format_Indexed8);
  if (gray.isNull()) throw EOutOfMemory();
  QList<QRgb> table;
  // The table maps index v to gray v, so each pixel's byte is its gray.
  for (int v = 0; v < 256; ++v) table.push_back(qRgb(v, v, v));
  gray.setColorTable(table);
  for (int y = 0; y < tiles.height(); ++y) {
    uchar* line = gray.scanLine(y);
    for (int x = 0; x < tiles.width(); ++x) {
      // at() always finds the key, because colourAt gives the same value as in the first pass.
      line[x] = static_cast<uchar>(grays[index.at(colourAt(x, y))]);
    }
  }
  return std::make_unique<PictureSheet>(gray, design.TileSize());
}
