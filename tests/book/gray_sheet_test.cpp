// SPDX-License-Identifier: MIT
#include "book/gray_sheet.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>

#include "model/quarn.h"
#include "picture/picture_files.h"
#include "picture/sheet_check.h"
#include "picture/sheet_format.h"
#include "toolkit/graphics.h"

namespace {

// The colours from dark to light by luma take grays evenly spaced on the fewest bits' levels.
TEST(GraySheet, ColoursBecomeEvenlySpacedGraysInTheirOrderOfLightness) {
  struct Case {
    const char* name;
    std::vector<QRgb> colours;
    std::vector<int> grays;
  };
  const QRgb red = qRgb(255, 0, 0);    // luma 76
  const QRgb green = qRgb(0, 128, 0);  // luma 75: darker than red, by a little
  const QRgb blue = qRgb(0, 0, 255);   // luma 29
  // Two colours of one luma (60.047): the lower value first.
  const QRgb tieA = qRgb(29, 38, 255);
  const QRgb tieB = qRgb(40, 39, 221);
  const Case cases[] = {
      {"black and white", {qRgb(255, 255, 255), qRgb(0, 0, 0)}, {255, 0}},
      {"two colours become black and white", {red, blue}, {255, 0}},
      {"three on two bits", {red, green, blue}, {255, 170, 0}},
      {"colours of one luma kept apart", {tieB, red, blue, tieA}, {170, 255, 0, 85}},
      {"five on four bits",
       {qRgb(10, 10, 10), qRgb(20, 20, 20), qRgb(30, 30, 30), qRgb(40, 40, 40), qRgb(50, 50, 50)},
       {0, 68, 136, 187, 255}},
      {"one colour keeps its luma", {red}, {76}},
  };
  for (const Case& c : cases) EXPECT_EQ(GraysOf(c.colours), c.grays) << c.name;
}

// A maze drawn from the gray sheet is the maze drawn from the design with each colour its gray:
// the same pixels, one gray a colour, no two colours one gray.
TEST(GraySheet, DrawsTheDesignsPicturesInItsGrays) {
  quarn maze(9, 7);
  while (maze.Step()) {
  }
  maze.Solve();
  for (const char* design : {"LINEMAP", "YELLOMAP", "CASLEMAP", "GREENMAP", "BLACKMAP"}) {
    SCOPED_TRACE(design);
    TBitmap tiles;
    tiles.LoadFromResourceName(design);
    const PictureSheet colours(tiles, TileSheetEdge(tiles.Width(), tiles.Height()));
    const std::unique_ptr<PictureSheet> gray = GraySheet(colours);
    EXPECT_EQ(gray->TileSize(), colours.TileSize());
    const QImage before =
        DrawMazeImage(maze, colours.Image()).convertToFormat(QImage::Format_RGB32);
    const QImage after = DrawMazeImage(maze, gray->Image()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(before.size(), after.size());
    std::map<QRgb, QRgb> grayOf;
    std::map<QRgb, QRgb> colourOf;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        const QRgb b = before.pixel(x, y);
        const QRgb a = after.pixel(x, y);
        ASSERT_TRUE(qRed(a) == qGreen(a) && qGreen(a) == qBlue(a)) << x << "," << y;
        ASSERT_EQ(grayOf.emplace(b, a).first->second, a) << "one colour, one gray";
        ASSERT_EQ(colourOf.emplace(a, b).first->second, b) << "no two colours one gray";
      }
    }
  }
}

}  // namespace
