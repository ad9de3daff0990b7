// SPDX-License-Identifier: MIT
#include "picture/palette_png.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "base/exception.h"

namespace {

// A side from the PNG header: four bytes, most significant first.
uint32_t Side(const std::vector<uint8_t>& png, int at) {
  return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 |
         png[at + 3];
}

QImage Picture(int width, int height, QImage::Format format, int colours) {
  QImage image(width, height, format);
  if (format == QImage::Format_Indexed8) {
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) table.push_back(qRgb(i, 255 - i, 0));
    image.setColorTable(table);
  }
  image.fill(0);
  return image;
}

}  // namespace

// libpng's own limit of a million pixels a side guards its readers; PNG allows 2^31 - 1.
TEST(PalettePng, WritesSidesAboveAMillionPixels) {
  struct Case {
    int width, height, bits;  // bits 0: direct colour
  };
  const Case cases[] = {{2, 1000001, 1}, {1000001, 2, 4}, {1, 1000001, 8}, {1, 1000001, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " +
                 std::to_string(c.bits) + " bits");
    const QImage picture = c.bits > 0 ? Picture(c.width, c.height, QImage::Format_Indexed8, 2)
                                      : Picture(c.width, c.height, QImage::Format_RGB32, 0);
    const std::vector<uint8_t> png =
        c.bits > 0 ? EncodePalettePng(picture, c.bits) : EncodeRgbPng(picture);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(Side(png, 16), static_cast<uint32_t>(c.width));
    EXPECT_EQ(Side(png, 20), static_cast<uint32_t>(c.height));
  }
}

// What libpng refuses reaches the caller with libpng's reason, not as a lack of memory.
TEST(PalettePng, LibpngsRefusalIsAnExceptionWithItsReason) {
  const QImage picture = Picture(4, 4, QImage::Format_Indexed8, 3);  // 3 colours for 1 bit
  try {
    EncodePalettePng(picture, 1);
    ADD_FAILURE() << "encoded";
  } catch (const EOutOfMemory&) {
    ADD_FAILURE() << "taken for a lack of memory";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "the PNG encoder failed: Invalid palette length");
  }
}
