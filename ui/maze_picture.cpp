/*
 * Draws a maze from a tile sheet. RenderMaze copies each cell's tile into place, and
 * MakeMazePicture gives it a bitmap of exactly the maze's size. ComposeBoard then centres that
 * picture on a board filled with the window colour.
 */
#include "ui/maze_picture.h"

#include "model/quarn.h"
#include "toolkit/graphics.h"
#include "ui/tile_sheet.h"

void RenderMaze(const quarn& maze, TBitmap& tiles, int tileSize, TCanvas* canvas) {
  const int n = tileSize;
  for (int32_t y = 0; y < maze.height; ++y) {
    for (int32_t x = 0; x < maze.width; ++x) {
      const int code = maze.Get(x, y);
      if (code < 1 || code > 60) continue;  // the square keeps what the canvas holds
      const int left = TileLeft(code, n), top = TileTop(code, n);
      canvas->CopyRect(Rect(x * n, y * n, x * n + n, y * n + n), tiles.Canvas(),
                       Rect(left, top, left + n, top + n));
    }
  }
}

// The new bitmap is sized before RenderMaze draws, so the cell at x and y lands at x·tileSize and
// y·tileSize inside it.
std::unique_ptr<TBitmap> MakeMazePicture(const quarn& maze, TBitmap& tiles, int tileSize) {
  auto picture = std::make_unique<TBitmap>();
  picture->SetWidth(maze.width * tileSize);
  picture->SetHeight(maze.height * tileSize);
  RenderMaze(maze, tiles, tileSize, picture->Canvas());
  return picture;
}

void ComposeBoard(TBitmap& board, int width, int height, const TBitmap& picture) {
  board.SetWidth(width);
  board.SetHeight(height);
  TCanvas* canvas = board.Canvas();
  canvas->Brush()->Style = bsSolid;
  canvas->Brush()->Color = clWindow;
  canvas->FillRect(Rect(0, 0, width, height));
  // The offset is halved with integer division: a 100-pixel board and a 75-pixel picture put it at
  // 12. A picture larger than the board gets a negative offset.
  canvas->Draw((width - picture.Width()) / 2, (height - picture.Height()) / 2, &picture);
}
