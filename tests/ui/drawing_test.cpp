// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "base/built_in_designs.h"
#include "base/exception.h"
#include "model/random_source.h"
#include "picture/maze_picture.h"
#include "toolkit/graphics.h"
#include "window_fixture.h"

class DrawingTest : public WindowTest {};

namespace {

// What the picture of a maze must be: the tile of every cell cut from the sheet (column
// (code - 1) / 10, row (code - 1) % 10), white where a code has no tile.
QImage ExpectedPicture(const quarn& maze, const TBitmap& tiles, int n) {
  // The sheet is converted to RGB32 so that pixel() gives plain colour values whatever the sheet's
  // pixel format, matching the RGB32 picture built below.
  const QImage sheet = tiles.ToImage().convertToFormat(QImage::Format_RGB32);
  QImage expected(maze.width * n, maze.height * n, QImage::Format_RGB32);
  expected.fill(Qt::white);
  for (int y = 0; y < maze.height; ++y) {
    for (int x = 0; x < maze.width; ++x) {
      const int code = maze.Get(x, y);
      // Codes outside 1 to 60 have no tile on the 6 by 10 sheet, so their cells keep the white
      // fill.
      if (code < 1 || code > 60) continue;
      // For example, code 23 gives column 22 / 10 = 2 and row 22 % 10 = 2, so the tile is cut at
      // (2n, 2n).
      const QImage tile = sheet.copy((code - 1) / 10 * n, (code - 1) % 10 * n, n, n);
      for (int ty = 0; ty < n; ++ty)
        for (int tx = 0; tx < n; ++tx)
          expected.setPixel(x * n + tx, y * n + ty, tile.pixel(tx, ty));
    }
  }
  return expected;
}

// Both sides of each comparison are brought to RGB32, the format ExpectedPicture builds.
QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

TEST_F(DrawingTest, PictureIsTheTilesOfEveryStateOfTheMaze) {
  Open();
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    Choose(design.menuItem);
    SCOPED_TRACE(design.menuItem);
    TBitmap tiles;
    tiles.Assign(window->Tiles());
    const int n = window->TileSize();
    // The lambda reads Maze() afresh on each call, so each check sees the maze's current state.
    auto check = [&](const char* what) {
      auto picture = MakeMazePicture(Maze(), tiles, n);
      EXPECT_EQ(Rgb32(picture->ToImage()), ExpectedPicture(Maze(), tiles, n)) << what;
    };
    check("finished");
    Choose("A1");
    check("marked");
    Choose("S1");
    // Three ticks after Make slowly leave the build part-way. Choosing N1 afterwards gives the
    // next design a finished maze to start from.
    for (int i = 0; i < 3; ++i) window->Timer1->Tick();
    check("unfinished");
    Choose("N1");
  }
}

TEST_F(DrawingTest, CodesWithoutATileStayWhite) {
  Open();
  quarn maze(6, 6);
  maze.Step();
  maze.Set(0, 0, 0);
  maze.Set(1, 0, 61);
  maze.Set(2, 0, -5);
  maze.Set(3, 0, 60);
  TBitmap tiles;
  tiles.Assign(window->Tiles());
  auto picture = MakeMazePicture(maze, tiles, 20);
  const QImage image = Rgb32(picture->ToImage());
  EXPECT_EQ(image, ExpectedPicture(maze, tiles, 20));
  // Row y = 10 runs through the middle of the first tile row. Cells 0 to 2 hold the codes 0, 61
  // and -5, which have no tile, and they span x 0 to 59. Cell 3 holds code 60, which has a tile,
  // and it starts at x = 60.
  for (int x = 0; x < 60; ++x) EXPECT_EQ(image.pixel(x, 10), 0xFFFFFFFFu) << x;
}

TEST_F(DrawingTest, BoardShowsTheMazeCentred) {
  Open();
  // At 35 by 20 tiles of 20 pixels the maze is 700 by 400. Centring it gives offsets (705 - 700) /
  // 2 = 2 and (413 - 400) / 2 = 6. The background points then lie just outside it: x 1 and 702, y
  // 5 and 406.
  Resize(705, 433);  // board 705 x 413
  ASSERT_EQ(window->Board->Height(), 413);
  EXPECT_EQ(Maze().width, 35);
  EXPECT_EQ(Maze().height, 20);
  const QImage board = Rgb32(window->Board->Picture()->ToImage());
  ASSERT_EQ(board.size(), QSize(705, 413));
  TBitmap tiles;
  tiles.Assign(window->Tiles());
  EXPECT_EQ(board.copy(2, 6, 700, 400), ExpectedPicture(Maze(), tiles, 20));
  // Full alpha is added because pixel() returns ARGB values.
  const QRgb background = 0xFF000000u | ColorToRGB(clWindow);
  for (QPoint p : {QPoint(0, 0), QPoint(1, 200), QPoint(702, 200), QPoint(704, 412), QPoint(300, 5),
                   QPoint(300, 406)}) {
    EXPECT_EQ(board.pixel(p), background) << p.x() << "," << p.y();
  }
}

TEST_F(DrawingTest, CopyPutsTheMazeAloneOnTheClipboard) {
  Open();
  // Text is put on the clipboard first, so the image read afterwards can only come from Copy.
  QGuiApplication::clipboard()->setText("something else");
  Choose("S1");
  window->Timer1->Tick();
  Choose("C1");
  TBitmap tiles;
  tiles.Assign(window->Tiles());
  const QImage copied = Rgb32(QGuiApplication::clipboard()->image());
  // 680 by 400 is 34 by 20 tiles of 20 pixels, the maze at the default window size.
  EXPECT_EQ(copied.size(), QSize(680, 400));
  EXPECT_EQ(copied, ExpectedPicture(Maze(), tiles, 20)) << "the unfinished maze as it stands";
}

TEST_F(DrawingTest, FailingDrawLeavesTheBoardAsItWas) {
  Open();
  // copy() takes a deep copy, so later drawing on the board cannot change this reference image.
  const QImage before = window->Board->Picture()->ToImage().copy();
  auto* maze = const_cast<quarn*>(window->Maze());
  int8_t** cells = maze->cells;
  maze->cells = nullptr;  // every read of a cell is now an internal error
  EXPECT_THROW(window->ShowMaze(), Exception);
  Choose("A1");  // through the guard: one error box, and the window carries on
  // The cells are restored before the board is read again.
  maze->cells = cells;
  EXPECT_EQ(window->Board->Picture()->ToImage(), before);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "バグです。");
  EXPECT_EQ(boxes[0].caption, "迷路");
}
