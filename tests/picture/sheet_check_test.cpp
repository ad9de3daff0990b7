// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>

#include "base/exception.h"
#include "picture/sheet_check.h"
#include "toolkit/graphics.h"

// Returns the tile edge in pixels for a sheet six tiles across and ten down, so 12x20 gives 2 and
// 240x400 gives 40; a width that is not six edges, a height that is not ten, or a negative width
// is refused.
TEST(TileSheetEdge, AcceptsOnlySixByTenTiles) {
  struct Case {
    // Zero is the answer in these cases for every height of 10 or less, negative included,
    // whatever the width.
    int width, height, edge;  // -1: refused with the message
  };
  const Case cases[] = {
      {0, 0, 0},     {1000, 10, 0},  {0, 10, 0},    {7, 15, -1},   {90, 15, -1},
      {12, 20, 2},   {13, 20, -1},   {61, 100, -1}, {60, 101, -1}, {100, 100, -1},
      {60, 100, 10}, {240, 400, 40}, {-12, 20, -1}, {12, -20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    if (c.edge < 0) {
      try {
        TileSheetEdge(c.width, c.height);
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), kTileSheetMessage);
      }
    } else {
      EXPECT_EQ(TileSheetEdge(c.width, c.height), c.edge);
    }
  }
}

TEST(AdoptTileSheet, CopiesASheetIgnoresATinyOneAndRefusesAMalformedOne) {
  TBitmap tiles;
  int tileSize = 0;
  TBitmap sheet;
  sheet.LoadFromResourceName("BLACKMAP");
  ASSERT_TRUE(AdoptTileSheet(sheet, tiles, tileSize));
  EXPECT_EQ(tileSize, 10);
  EXPECT_EQ(tiles.PixelFormat(), pf1bit);
  EXPECT_EQ(tiles.Palette(), sheet.Palette());
  EXPECT_EQ(tiles.ToImage(), sheet.ToImage());

  TBitmap tiny;
  tiny.SetWidth(6);
  tiny.SetHeight(10);
  EXPECT_FALSE(AdoptTileSheet(tiny, tiles, tileSize));
  TBitmap malformed;
  malformed.SetWidth(13);
  malformed.SetHeight(20);
  // A refused sheet throws and leaves the tiles and tile size from the earlier adoption as they
  // were.
  EXPECT_THROW(AdoptTileSheet(malformed, tiles, tileSize), Exception);
  EXPECT_EQ(tileSize, 10);
  EXPECT_EQ(tiles.ToImage(), sheet.ToImage());
}
