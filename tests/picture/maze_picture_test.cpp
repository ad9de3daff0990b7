// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>

#include "picture/maze_picture.h"
#include "toolkit/graphics.h"

namespace {

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

TEST(ComposeBoard, CentresWithTruncatingDivision) {
  struct Case {
    int boardWidth, pictureWidth, x;
  };
  const Case cases[] = {{705, 700, 2}, {700, 700, 0}, {192, 200, -4}, {159, 200, -20}};
  for (const Case& c : cases) {
    TBitmap picture;
    picture.SetWidth(c.pictureWidth);
    picture.SetHeight(4);
    picture.Canvas()->Brush()->Color = 0x123456;
    picture.Canvas()->FillRect(Rect(0, 0, c.pictureWidth, 4));
    picture.Canvas()->Brush()->Color = 0xABCDEF;
    picture.Canvas()->FillRect(Rect(0, 0, 1, 4));  // the picture's first column
    TBitmap board;
    ComposeBoard(board, c.boardWidth, 4, picture);
    const QImage image = Rgb32(board.ToImage());
    ASSERT_EQ(image.width(), c.boardWidth);
    // The first column of the picture lands at x, or is cut when x is negative.
    for (int x = 0; x < c.boardWidth; ++x) {
      const QRgb want = x < c.x                    ? 0xFF000000u | ColorToRGB(clWindow)
                        : x == c.x                 ? 0xFFABCDEFu
                        : x < c.x + c.pictureWidth ? 0xFF123456u
                                                   : 0xFF000000u | ColorToRGB(clWindow);
      ASSERT_EQ(image.pixel(x, 2), want) << "board " << c.boardWidth << " x " << x;
    }
  }
}
