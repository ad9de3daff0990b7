// SPDX-License-Identifier: MIT
#include "book/pixel_blocks.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelBlocks, FactorReachesTheResolution) {
  struct Case {
    double pixels;
    double millimetres;
    int factor;
  };
  // 400 pixels on 122 mm are 83 ppi; 300 pixels on an inch are exactly 300.
  for (const Case& c : {Case{400, 122, 4}, Case{300, 25.4, 1}, Case{299, 25.4, 2},
                        Case{40960, 180, 1}, Case{100, 180, 22}}) {
    const int factor = BlockFactor(c.pixels, c.millimetres, 300);
    EXPECT_EQ(factor, c.factor) << c.pixels << " on " << c.millimetres << " mm";
    EXPECT_GE(c.pixels * factor / (c.millimetres / 25.4), 300 - 1e-9);
  }
}

// Every pixel becomes a block of its own colour, the format and palette kept: sampled at one
// pixel a block the picture is the original again.
TEST(PixelBlocks, EnlargeWithoutBlending) {
  QImage indexed(3, 2, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 0), qRgb(10, 20, 30)});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) indexed.setPixel(x, y, static_cast<uint>((x + y) % 3));
  QImage rgb(3, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) rgb.setPixel(x, y, qRgb(x * 80, y * 200, 7));
  for (const QImage& picture : {indexed, rgb}) {
    for (const int factor : {1, 2, 5}) {
      const QImage large = EnlargeByBlocks(picture, factor);
      ASSERT_EQ(large.size(), picture.size() * factor);
      EXPECT_EQ(large.format(), picture.format());
      EXPECT_EQ(large.colorTable(), picture.colorTable());
      for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
          ASSERT_EQ(large.pixel(x, y), picture.pixel(x / factor, y / factor))
              << "factor " << factor << " at " << x << "," << y;
    }
  }
}

// Black and white only becomes one bit a pixel, the same colours everywhere; any other colour
// keeps the picture as it is.
TEST(PixelBlocks, BlackAndWhiteInOneBit) {
  QImage picture(11, 3, QImage::Format_Indexed8);
  picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 11; ++x) picture.setPixel(x, y, static_cast<uint>((x * y + x) % 2));
  const QImage mono = InFewestBits(picture);
  EXPECT_EQ(mono.format(), QImage::Format_Mono);
  ASSERT_EQ(mono.size(), picture.size());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 11; ++x) EXPECT_EQ(mono.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
  picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 128)});
  EXPECT_EQ(InFewestBits(picture).format(), QImage::Format_Indexed8);
  QImage rgb(2, 2, QImage::Format_RGB32);
  rgb.fill(Qt::black);
  EXPECT_EQ(InFewestBits(rgb).format(), QImage::Format_RGB32);
}

}  // namespace
