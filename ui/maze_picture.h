#pragma once

#include <memory>

class quarn;
class TBitmap;
class TCanvas;

// Copies the tile of every cell from the sheet to the cell's square on the canvas, the maze's
// top-left corner at the canvas origin. Codes outside 1 to 60 are not drawn.
void RenderMaze(const quarn& maze, TBitmap& tiles, int tileSize, TCanvas* canvas);

// The picture of the maze alone: a new bitmap of exactly width·N × height·N pixels.
std::unique_ptr<TBitmap> MakeMazePicture(const quarn& maze, TBitmap& tiles, int tileSize);
