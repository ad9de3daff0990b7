// SPDX-License-Identifier: MIT
// Pixel art on scaled screens: every picture pixel becomes one uniform block of whole device
// pixels, wherever the widget sits, and the picture sizes follow the blocks.

#include <gtest/gtest.h>

#include <cmath>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "toolkit/device_pixels.h"

namespace {

TEST(PixelScale, RoundsTheRatioToAWholeNumberOfAtLeastOne) {
  const struct {
    double ratio;
    int scale;
  } cases[] = {{1, 1},   {1.25, 1}, {1.5, 2}, {1.75, 2}, {2, 2},  {2.25, 2},
               {2.5, 3}, {3, 3},    {0.5, 1}, {0, 1},    {-2, 1}, {std::nan(""), 1}};
  for (const auto& c : cases) EXPECT_EQ(PixelScaleFor(c.ratio), c.scale) << c.ratio;
}

TEST(PixelScale, PictureExtentCountsWholeBlocks) {
  const struct {
    int logical;
    double ratio;
    int scale;
    int extent;
  } cases[] = {
      {688, 1, 1, 688},  {688, 1.25, 1, 860}, {687, 1.25, 1, 858}, {688, 1.5, 2, 516},
      {101, 1.5, 2, 75}, {688, 2, 2, 688},    {688, 3, 3, 688},    {688, 1.1, 1, 756},
      {0, 2, 2, 0},      {-5, 2, 2, 0},       {10, 2, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PictureExtentFor(c.logical, c.ratio, c.scale), c.extent)
        << c.logical << " at " << c.ratio;
}

// A small picture whose every pixel has a colour of its own.
QImage DistinctPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(10 + 20 * x, 10 + 30 * y, 77));
  return picture;
}

// Paints picture as a widget at a (possibly fractional) logical offset would, on a device of
// that ratio, and checks that it lands as whole blocks of scale device pixels with background
// all around, inside the painted area.
void ExpectBlocks(double ratio, QPointF offset) {
  const QImage picture = DistinctPicture(7, 5);
  const QColor background(200, 210, 220);
  const QColor outside(1, 2, 3);
  QImage device(80, 64, QImage::Format_RGB32);
  device.fill(outside);
  device.setDevicePixelRatio(ratio);
  const QRect exposed(0, 0, 30, 25);  // logical, larger than the picture at every scale
  {
    QPainter painter(&device);
    painter.translate(offset);
    PaintPixelBlocks(painter, exposed, picture, PixelScaleFor(ratio), background);
  }
  const int scale = PixelScaleFor(ratio);
  const int left = qRound(offset.x() * ratio);
  const int top = qRound(offset.y() * ratio);
  SCOPED_TRACE(testing::Message() << "ratio " << ratio << " offset " << offset.x());
  for (int y = 0; y < picture.height() * scale; ++y)
    for (int x = 0; x < picture.width() * scale; ++x)
      ASSERT_EQ(device.pixel(left + x, top + y), picture.pixel(x / scale, y / scale))
          << "device pixel " << x << "," << y;
  // The background just beyond the picture, right and below, and nothing left of its corner.
  EXPECT_EQ(QColor(device.pixel(left + picture.width() * scale, top)), background);
  EXPECT_EQ(QColor(device.pixel(left, top + picture.height() * scale)), background);
  if (left > 0) {
    EXPECT_EQ(QColor(device.pixel(left - 1, top)), outside);
  }
}

TEST(PixelBlocks, EveryPicturePixelIsOneBlockOfWholeDevicePixels) {
  for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
    for (QPointF offset : {QPointF(0, 0), QPointF(3, 5), QPointF(1.2, 0.7), QPointF(5.5, 2.25)})
      ExpectBlocks(ratio, offset);
}

TEST(PixelBlocks, WithoutAPictureOnlyTheBackground) {
  QImage device(20, 20, QImage::Format_RGB32);
  device.fill(Qt::black);
  device.setDevicePixelRatio(1.5);
  {
    QPainter painter(&device);
    PaintPixelBlocks(painter, QRect(0, 0, 4, 4), QImage(), 2, Qt::white);
  }
  EXPECT_EQ(QColor(device.pixel(0, 0)), QColor(Qt::white));
  EXPECT_EQ(QColor(device.pixel(5, 5)), QColor(Qt::white));
  EXPECT_EQ(QColor(device.pixel(7, 7)), QColor(Qt::black));  // outside the exposed area
}

}  // namespace
