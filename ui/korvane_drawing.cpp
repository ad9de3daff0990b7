// SPDX-License-Identifier: MIT
// The main window's drawing: the maze centred on Board, and its picture on the clipboard.
#include "picture/maze_picture.h"
#include "toolkit/clipboard.h"
#include "toolkit/frame_memory.h"
#include "ui/korvane.h"

void TKorvane::ShowMaze() {
  // Made before the board is touched: if it cannot be made, the board keeps its picture.
  const std::unique_ptr<TBitmap> picture = MakeMazePicture(*maze, *tiles, tileSize);
  ComposeBoard(*Board->Picture(), Board->PictureWidth(), Board->PictureHeight(), *picture);
  FrameDrawn(int64_t{Board->PictureWidth()} * Board->PictureHeight() * 4);
}

void TKorvane::Copy(TObject*) {
  if (!maze) return;
  const TBusyCursor busy(MazeIsLarge());
  const std::unique_ptr<TBitmap> picture = MakeMazePicture(*maze, *tiles, tileSize);
  Clipboard()->Assign(picture.get());
}
