// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <fstream>
#include <set>
#include <vector>

#include "base/bmp_writer.h"
#include "base/built_in_designs.h"
#include "base/exception.h"
#include "picture/sheet_check.h"
#include "window_fixture.h"

class SheetsTest : public WindowTest {};

namespace {

// A palette sheet file of the given size, in the test's temporary folder.
std::string WriteSheet(const std::string& name, int width, int height, int bits = 4) {
  IndexedPicture picture;
  picture.width = width;
  picture.height = height;
  picture.bitsPerPixel = bits;
  picture.palette = {0xFFFFFF, 0x102030, 0xC0C040};
  if (bits == 1) picture.palette.resize(2);
  picture.pixels.assign(static_cast<size_t>(width) * height, 1);
  const std::string path = testing::TempDir() + name;
  WriteFileBytes(path, EncodeBmp(picture));
  return path;
}

}  // namespace

TEST_F(SheetsTest, BuiltInSheetsKeepTheirSizeDepthAndPalette) {
  Open();
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    const char* name = design.resource;
    window->LoadBuiltInSheet(name);
    EXPECT_EQ(window->TileSize(), design.tileSize) << name;
    EXPECT_EQ(window->Tiles()->Width(), 6 * design.tileSize);
    EXPECT_EQ(window->Tiles()->Height(), 10 * design.tileSize);
    EXPECT_EQ(window->Tiles()->PixelFormat(), PaletteFormat(design.bitsPerPixel)) << name;
    EXPECT_EQ(window->Tiles()->Palette().size(), static_cast<size_t>(design.paletteSize)) << name;
    // The tiles are the resource itself, and every pixel shows a colour of their palette.
    TBitmap resource;
    resource.LoadFromResourceName(name);
    EXPECT_EQ(window->Tiles()->Palette(), resource.Palette()) << name;
    const QImage tiles = window->Tiles()->ToImage();
    EXPECT_EQ(tiles, resource.ToImage()) << name;
    const std::vector<uint32_t> palette = window->Tiles()->Palette();
    const std::set<uint32_t> colours(palette.begin(), palette.end());
    for (int y = 0; y < tiles.height(); ++y) {
      for (int x = 0; x < tiles.width(); ++x) {
        ASSERT_EQ(colours.count(tiles.pixel(x, y) & 0xFFFFFF), 1u)
            << name << " at " << x << "," << y;
      }
    }
  }
  EXPECT_THROW(window->LoadBuiltInSheet("NOSUCHMAP"), Exception);
  EXPECT_EQ(window->TileSize(), std::rbegin(kBuiltInDesigns)->tileSize);
}

TEST_F(SheetsTest, RefusedAndIgnoredSheetsChangeNothing) {
  Open();
  const QImage before = window->Tiles()->ToImage();
  TBitmap tooSmall;
  tooSmall.SetWidth(1000);
  tooSmall.SetHeight(10);
  TBitmap wrong;
  wrong.SetWidth(13);
  wrong.SetHeight(20);
  window->UseTileSheet(nullptr);
  window->UseTileSheet(&tooSmall);
  EXPECT_THROW(window->UseTileSheet(&wrong), Exception);
  EXPECT_EQ(window->TileSize(), 20);
  EXPECT_EQ(window->Tiles()->ToImage(), before);
}

TEST_F(SheetsTest, AdoptingASheetCopiesFormatAndPaletteAndLeavesTheCallersBitmap) {
  Open();
  TBitmap sheet;
  sheet.LoadFromFile(WriteSheet("sheet12x20.bmp", 12, 20, 1));
  window->UseTileSheet(&sheet);
  EXPECT_EQ(window->TileSize(), 2);
  EXPECT_EQ(window->Tiles()->PixelFormat(), pf1bit);
  EXPECT_EQ(window->Tiles()->Palette(), sheet.Palette());
  EXPECT_NE(window->Tiles(), &sheet);
  sheet.SetWidth(3);  // the caller's bitmap stays the caller's
  EXPECT_EQ(window->Tiles()->Width(), 12);
}

TEST_F(SheetsTest, OtherDesignFromAFile) {
  Open();
  const quarn* maze = window->Maze();
  const Codes codes = CodesOf(Maze());

  // Cancelled: nothing happens.
  chosenFile.reset();
  Choose("O1");
  ASSERT_EQ(dialogRequests.size(), 1u);
  EXPECT_EQ(dialogRequests[0].defaultExt, "bmp");
  EXPECT_EQ(dialogRequests[0].filter, "ビットマップ (*.bmp)|*.bmp");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(window->Maze(), maze);

  // Not a bitmap, and a bitmap of the wrong proportions: a message, and nothing changes.
  const std::string text = testing::TempDir() + "not_a_bitmap.bmp";
  std::ofstream(text) << "これはビットマップではありません";
  chosenFile = text;
  Choose("O1");
  chosenFile = WriteSheet("square.bmp", 100, 100);
  Choose("O1");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_FALSE(boxes[0].text.empty());
  EXPECT_EQ(boxes[1].text, kTileSheetMessage);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.caption, "迷路");
    EXPECT_EQ(box.kind, ModalBoxKind::Error);
  }
  EXPECT_EQ(window->TileSize(), 20);
  EXPECT_EQ(window->Maze(), maze);
  EXPECT_EQ(CodesOf(Maze()), codes);

  // Too small to use: ignored without a message, the maze only redrawn.
  boxes.clear();
  chosenFile = WriteSheet("tiny.bmp", 6, 10);
  Choose("O1");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(window->TileSize(), 20);
  EXPECT_EQ(window->Maze(), maze);

  // A sheet with 20-pixel tiles keeps the maze and draws it with the new tiles.
  chosenFile = WriteSheet("own20.bmp", 120, 200);
  Choose("O1");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(window->Maze(), maze);
  EXPECT_EQ(window->Tiles()->Palette()[1], 0x102030u);
  EXPECT_EQ(window->Board->Picture()->ToImage().pixel(340, 200) & 0xFFFFFF, 0x102030u);

  // Another tile edge: a new maze for the same window.
  chosenFile = WriteSheet("own10.bmp", 60, 100);
  Choose("O1");
  EXPECT_EQ(window->TileSize(), 10);
  EXPECT_EQ(Maze().width, 68);
}
