// SPDX-License-Identifier: MIT
// The designs table against the window: each row's menu item chooses that row's sheet.
#include <gtest/gtest.h>

#include <QImage>

#include "base/built_in_designs.h"
#include "window_fixture.h"

class DesignsTest : public WindowTest {};

TEST_F(DesignsTest, EachDesignsMenuItemChoosesItsSheet) {
  Open();
  EXPECT_EQ(window->TileSize(), kStartDesign.tileSize);
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    SCOPED_TRACE(design.resource);
    TBitmap expected;
    expected.LoadFromResourceName(design.resource);
    ASSERT_NE(window->MainMenu1->Find(design.menuItem), nullptr);
    Choose(design.menuItem);
    EXPECT_EQ(window->TileSize(), design.tileSize);
    EXPECT_EQ(window->Tiles()->ToImage(), expected.ToImage());
  }
}
