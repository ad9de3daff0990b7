// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/bmp_writer.h"
#include "base/built_in_designs.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "picture/maze_picture.h"
#include "picture/picture_files.h"
#include "picture/sheet_check.h"
#include "tests/quiet_messages.h"
#include "toolkit/graphics.h"

namespace {

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QList<QRgb> Opaque(const std::vector<uint32_t>& palette) {
  QList<QRgb> table;
  for (uint32_t entry : palette) table.push_back(0xFF000000u | entry);
  return table;
}

// A sheet of 2-pixel tiles in 8-bit colour, each tile its own colour, with two entries alike.
std::string EightBitSheet() {
  IndexedPicture picture;
  picture.width = 12;
  picture.height = 20;
  picture.bitsPerPixel = 8;
  for (uint32_t i = 0; i < 200; ++i) picture.palette.push_back(i * 0x010203u);
  picture.palette[199] = picture.palette[0];
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 12; ++x) picture.pixels.push_back(static_cast<uint8_t>(x / 2 * 10 + y / 2));
  const std::string path = testing::TempDir() + "eight_bit_sheet.bmp";
  WriteFileBytes(path, EncodeBmp(picture));
  return path;
}

// The bit depth and colour type of a PNG file, from its header.
std::pair<int, int> PngDepthAndColourType(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[26] = {};
  in.read(header, sizeof header);
  return {static_cast<uint8_t>(header[24]), static_cast<uint8_t>(header[25])};
}

struct SheetCase {
  std::string name;
  std::string design;  // a built-in name, a file, or empty for a direct-colour sheet
  TPixelFormat format;
  int bmpBits;  // 0: direct colour
};

}  // namespace

// What --picture writes is the window's picture of the same maze, pixel for pixel; a palette
// sheet's pictures keep its palette (PNG) and its depth as well (BMP).
TEST(PictureFiles, AreTheWindowsPictureAndKeepThePalette) {
  std::vector<SheetCase> cases;
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    cases.push_back({design.resource, design.resource, PaletteFormat(design.bitsPerPixel),
                     design.bitsPerPixel});
  }
  cases.push_back({"eight_bit", EightBitSheet(), pf8bit, 8});
  cases.push_back({"direct", "", pfDevice, 0});
  const QuietMessages quiet;
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap tiles;
    if (c.design.empty()) {
      tiles.LoadFromResourceName("LINEMAP");
      TBitmap direct;  // the same tiles in the device format
      direct.SetWidth(tiles.Width());
      direct.SetHeight(tiles.Height());
      direct.Canvas()->Draw(0, 0, &tiles);
      tiles.Assign(&direct);
    } else if (IsBuiltInSheet(c.design)) {
      tiles.LoadFromResourceName(c.design);
    } else {
      tiles.LoadFromFile(c.design);
    }
    ASSERT_EQ(tiles.PixelFormat(), c.format);
    const int n = TileSheetEdge(tiles.Width(), tiles.Height());
    ResetRandomSource();
    quarn maze(9, 7);
    while (maze.Step()) {
    }
    maze.Solve();
    const QImage expected = Rgb32(MakeMazePicture(maze, tiles, n)->ToImage());
    const PictureSheet sheet(tiles, n);
    const std::string base = testing::TempDir() + "picture_" + c.name;

    sheet.WritePicture(maze, base + ".png");
    const QImage png(QString::fromStdString(base + ".png"));
    EXPECT_EQ(Rgb32(png), expected);
    if (c.bmpBits > 0) {
      EXPECT_EQ(PngDepthAndColourType(base + ".png"), std::make_pair(c.bmpBits, 3))
          << "a palette PNG of the sheet's depth";
      EXPECT_EQ(png.colorTable(), Opaque(tiles.Palette()));
    } else {
      EXPECT_EQ(png.colorCount(), 0);
    }

    sheet.WritePicture(maze, base + ".bmp");
    TBitmap bmp;
    bmp.LoadFromFile(base + ".bmp");
    EXPECT_EQ(Rgb32(bmp.ToImage()), expected);
    EXPECT_EQ(bmp.PixelFormat(), c.bmpBits == 0 ? pf24bit : c.format);
    EXPECT_EQ(bmp.Palette(), tiles.Palette());

    // The sheet itself, as --export-design writes it.
    sheet.WriteSheet(base + "_sheet.bmp");
    TBitmap exported;
    exported.LoadFromFile(base + "_sheet.bmp");
    EXPECT_EQ(Rgb32(exported.ToImage()), Rgb32(tiles.ToImage()));
    EXPECT_EQ(exported.Palette(), tiles.Palette());
  }
}
