// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "base/bmp_writer.h"
#include "model/quarn.h"
#include "picture/maze_codes.h"
#include "picture/maze_picture.h"
#include "toolkit/graphics.h"

namespace {

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A 4-bit sheet of 2-pixel tiles whose palette has no white (its lightest entry, 15, is
// 0x96A5B4); the tile of code c is filled with entry c % 15, so entry 15 is in no tile.
void LoadSheetWithoutWhite(TBitmap& sheet) {
  IndexedPicture p;
  p.width = 12;
  p.height = 20;
  p.bitsPerPixel = 4;
  for (uint32_t i = 0; i < 16; ++i) p.palette.push_back(i * 0x0A0B0Cu);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x)
      p.pixels.push_back(static_cast<uint8_t>((x / 2 * 10 + y / 2 + 1) % 15));
  }
  const std::vector<uint8_t> bytes = EncodeBmp(p);
  sheet.LoadFromMemory(bytes.data(), bytes.size());
}

}  // namespace

// The maze picture in both its colours: the tile of every code from 1 to 60 where its cell is,
// and where a code has no tile the white a new bitmap starts with: white itself in device
// colours, the palette's colour nearest to white in the sheet's own.
TEST(MazePicture, TilesEveryCodeAndLeavesCodesWithoutATileWhite) {
  TBitmap sheet;
  LoadSheetWithoutWhite(sheet);
  const quarn maze(6, 6);
  MazeCodes codes(maze);
  const int8_t firstRow[] = {0, 61, -1, 5, 60, -128};  // four codes without a tile
  for (int x = 0; x < 6; ++x) codes.codes[x] = firstRow[x];
  for (size_t i = 6; i < codes.codes.size(); ++i) codes.codes[i] = static_cast<int8_t>(i % 60 + 1);
  const QImage tiles = sheet.ToImage();
  struct Case {
    PictureColours colours;
    TPixelFormat format;
    QRgb noTile;
  };
  const Case cases[] = {{PictureColours::Device, pfDevice, 0xFFFFFFFFu},
                        {PictureColours::Sheet, pf4bit, 0xFF000000u | 15 * 0x0A0B0Cu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.colours));
    const auto picture = MakeMazePicture(codes, sheet, 2, c.colours);
    ASSERT_EQ(picture->PixelFormat(), c.format);
    EXPECT_EQ(picture->Palette(), c.format == pfDevice ? std::vector<uint32_t>{} : sheet.Palette());
    const QImage image = picture->ToImage();
    ASSERT_EQ(image.size(), QSize(12, 12));
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        const int code = codes.Get(x / 2, y / 2);
        const QRgb want = code < 1 || code > 60 ? c.noTile
                                                : tiles.pixel((code - 1) / 10 * 2 + x % 2,
                                                              (code - 1) % 10 * 2 + y % 2);
        ASSERT_EQ(image.pixel(x, y), want) << "at " << x << ", " << y << ", code " << code;
      }
    }
  }
}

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

// A picture whose every pixel has its own colour, composed onto a board that already holds a
// foreign colour at its size: every pixel of the board is either the picture's pixel from the
// truncating-division offset or the window colour, so a strip left unpainted or an offset
// rounded the other way shows.
TEST(ComposeBoard, PaintsEveryStripAroundThePictureAndCentresIt) {
  struct Case {
    int boardWidth, boardHeight, pictureWidth, pictureHeight, x, y;
  };
  const Case cases[] = {
      {12, 11, 7, 4, 2, 3},  // odd differences: the extra pixel right and below
      {7, 4, 7, 4, 0, 0},    // no margins
      {4, 3, 7, 6, -1, -1},  // larger than the board by odd amounts: cut more right and below
      {12, 2, 7, 5, 2, -1},  // wider board, taller picture
      {3, 10, 8, 5, -2, 2},  // narrower board, taller board
  };
  const QRgb window = 0xFF000000u | ColorToRGB(clWindow);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "board " << c.boardWidth << " x " << c.boardHeight
                                    << ", picture " << c.pictureWidth << " x " << c.pictureHeight);
    TBitmap picture;
    picture.SetWidth(c.pictureWidth);
    picture.SetHeight(c.pictureHeight);
    for (int y = 0; y < c.pictureHeight; ++y) {
      for (int x = 0; x < c.pictureWidth; ++x) {
        picture.Canvas()->Brush()->Color = 0x100000u + static_cast<uint32_t>(x << 8 | y);
        picture.Canvas()->FillRect(Rect(x, y, x + 1, y + 1));
      }
    }
    TBitmap board;
    board.SetWidth(c.boardWidth);
    board.SetHeight(c.boardHeight);
    board.Canvas()->Brush()->Color = 0x00FF00;
    board.Canvas()->FillRect(Rect(0, 0, c.boardWidth, c.boardHeight));
    ComposeBoard(board, c.boardWidth, c.boardHeight, picture);
    const QImage image = Rgb32(board.ToImage());
    ASSERT_EQ(image.size(), QSize(c.boardWidth, c.boardHeight));
    for (int y = 0; y < c.boardHeight; ++y) {
      for (int x = 0; x < c.boardWidth; ++x) {
        const int px = x - c.x, py = y - c.y;
        const bool inside = px >= 0 && px < c.pictureWidth && py >= 0 && py < c.pictureHeight;
        const QRgb want = inside ? 0xFF100000u + static_cast<QRgb>(px << 8 | py) : window;
        ASSERT_EQ(image.pixel(x, y), want) << "at " << x << ", " << y;
      }
    }
  }
}
