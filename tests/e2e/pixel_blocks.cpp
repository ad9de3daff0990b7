// SPDX-License-Identifier: MIT
// e2e-pixel-blocks SCREENSHOT PICTURE SCALE: finds PICTURE in SCREENSHOT with every one of its
// pixels shown as a uniform SCALE x SCALE block of screen pixels. Prints where and exits 0 when
// it is there, exits 1 when it is not, 2 on bad arguments or unreadable images.
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

bool ShownAt(const QImage& screen, const QImage& picture, int scale, int left, int top) {
  for (int y = 0; y < picture.height() * scale; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(top + y));
    const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y / scale));
    for (int x = 0; x < picture.width() * scale; ++x)
      if ((row[left + x] ^ source[x / scale]) & 0xffffff) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int scale = argc == 4 ? std::atoi(argv[3]) : 0;
  if (scale < 1) {
    std::fprintf(stderr, "usage: e2e-pixel-blocks SCREENSHOT PICTURE SCALE\n");
    return 2;
  }
  const QImage screen = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
  const QImage picture = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
  if (screen.isNull() || picture.isNull()) {
    std::fprintf(stderr, "e2e-pixel-blocks: cannot read %s or %s\n", argv[1], argv[2]);
    return 2;
  }
  const int width = picture.width() * scale;
  const int height = picture.height() * scale;
  for (int top = 0; top + height <= screen.height(); ++top)
    for (int left = 0; left + width <= screen.width(); ++left)
      if (ShownAt(screen, picture, scale, left, top)) {
        std::printf("at %d,%d in blocks of %d\n", left, top, scale);
        return 0;
      }
  std::printf("not found in blocks of %d\n", scale);
  return 1;
}
