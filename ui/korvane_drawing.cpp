// The main window's drawing: the maze centred on Board, and its picture on the clipboard.
#include "toolkit/clipboard.h"
#include "ui/korvane.h"
#include "ui/maze_picture.h"

void TKorvane::RenderMaze(TCanvas* canvas) { ::RenderMaze(*maze, *tiles, tileSize, canvas); }

void TKorvane::ShowMaze() {
  // Made before the board is touched: if it cannot be made, the board keeps its picture.
  const std::unique_ptr<TBitmap> picture = MakeMazePicture(*maze, *tiles, tileSize);
  const int width = Board->Width(), height = Board->Height();
  TBitmap* board = Board->Picture();
  board->SetWidth(width);
  board->SetHeight(height);
  TCanvas* canvas = board->Canvas();
  canvas->Brush()->Style = bsSolid;
  canvas->Brush()->Color = clWindow;
  canvas->FillRect(Rect(0, 0, width, height));
  // Integer division truncates toward zero, so an odd difference leaves the extra pixel right
  // and below, and a maze larger than the board loses one pixel more there.
  canvas->Draw((width - picture->Width()) / 2, (height - picture->Height()) / 2, picture.get());
}

void TKorvane::Copy(TObject*) {
  if (!maze) return;
  const std::unique_ptr<TBitmap> picture = MakeMazePicture(*maze, *tiles, tileSize);
  Clipboard()->Assign(picture.get());
}
