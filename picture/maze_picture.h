// SPDX-License-Identifier: MIT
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

// Makes the board picture width × height pixels in the window background colour with the maze
// picture centred on it (truncating signed division: an odd difference leaves the extra pixel
// right and below; a picture larger than the board is cut one pixel more there).
void ComposeBoard(TBitmap& board, int width, int height, const TBitmap& picture);
