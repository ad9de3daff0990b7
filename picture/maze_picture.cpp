// SPDX-License-Identifier: MIT
#include "picture/maze_picture.h"

#include <algorithm>
#include <cstdint>

#include "model/quarn.h"
#include "picture/maze_codes.h"
#include "picture/tile_walk.h"
#include "toolkit/graphics.h"

namespace {

template <typename Grid>
void DrawTiles(const Grid& maze, TBitmap& tiles, int n, TCanvas* canvas) {
  ForEachTile(maze, n, [&](int left, int top, int tileLeft, int tileTop) {
    canvas->CopyRect(Rect(left, top, left + n, top + n), tiles.Canvas(),
                     Rect(tileLeft, tileTop, tileLeft + n, tileTop + n));
  });
}

template <typename Grid>
std::unique_ptr<TBitmap> NewPicture(const Grid& maze, TBitmap& tiles, int n,
                                    PictureColours colours) {
  auto picture = std::make_unique<TBitmap>();
  if (colours == PictureColours::Sheet) picture->ClearToFormatOf(&tiles);
  picture->SetWidth(maze.width * n);
  picture->SetHeight(maze.height * n);
  DrawTiles(maze, tiles, n, picture->Canvas());
  return picture;
}

int Between(int64_t value, int low, int high) {
  return static_cast<int>(std::clamp<int64_t>(value, low, high));
}

}  // namespace

void RenderMaze(const quarn& maze, TBitmap& tiles, int tileSize, TCanvas* canvas) {
  DrawTiles(maze, tiles, tileSize, canvas);
}

std::unique_ptr<TBitmap> MakeMazePicture(const quarn& maze, TBitmap& tiles, int tileSize,
                                         PictureColours colours) {
  return NewPicture(maze, tiles, tileSize, colours);
}

std::unique_ptr<TBitmap> MakeMazePicture(const MazeCodes& maze, TBitmap& tiles, int tileSize,
                                         PictureColours colours) {
  return NewPicture(maze, tiles, tileSize, colours);
}

void ComposeBoard(TBitmap& board, int width, int height, const TBitmap& picture) {
  // Every pixel is drawn anew, so a board of another size keeps none of its old ones: emptied
  // first, it is made at the new size once, not by two resizes that each copy the old rows.
  if (board.Width() != width || board.Height() != height) board.SetHeight(0);
  board.SetWidth(width);
  board.SetHeight(height);
  const int x = (width - picture.Width()) / 2;
  const int y = (height - picture.Height()) / 2;
  // The background goes only where the picture leaves the board uncovered: above and below
  // it, and left and right of it; all of the board when the picture misses it.
  const int w = board.Width(), h = board.Height();  // never negative
  const int left = Between(x, 0, w), top = Between(y, 0, h);
  const int right = Between(int64_t{x} + picture.Width(), left, w);
  const int bottom = Between(int64_t{y} + picture.Height(), top, h);
  TCanvas* canvas = board.Canvas();
  canvas->Brush()->Style = bsSolid;
  canvas->Brush()->Color = clWindow;
  if (left == right || top == bottom) {
    canvas->FillRect(Rect(0, 0, w, h));
  } else {
    canvas->FillRect(Rect(0, 0, w, top));
    canvas->FillRect(Rect(0, bottom, w, h));
    canvas->FillRect(Rect(0, top, left, bottom));
    canvas->FillRect(Rect(right, top, w, bottom));
  }
  canvas->Draw(x, y, &picture);
}
