// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class quarn;
class TBitmap;
class TCanvas;
struct MazeCodes;

// The one way from a maze to its pixels, for the window, the clipboard, picture files and
// books alike.

// How a maze picture keeps its colours.
enum class PictureColours {
  Device,  // 32 bits, as the screen and the clipboard take it
  Sheet,   // the sheet's own pixel format and palette, as picture files keep it
};

// Copies the tile of every cell from the sheet to the cell's square on the canvas, the maze's
// top-left corner at the canvas origin: how MakeMazePicture draws. Codes outside 1 to 60 have
// no tile: their squares keep what the canvas holds.
void RenderMaze(const quarn& maze, TBitmap& tiles, int tileSize, TCanvas* canvas);

// The picture of the maze alone: a new bitmap of exactly width·N × height·N pixels with every
// tile rendered on it. Where a code has no tile it stays white, as every new bitmap starts: in a
// palette picture, the palette's colour nearest to white. Throws EOutOfMemory when the bitmap
// cannot be had (more than kMaxCanvasPixels included).
std::unique_ptr<TBitmap> MakeMazePicture(const quarn& maze, TBitmap& tiles, int tileSize,
                                         PictureColours colours = PictureColours::Device);
std::unique_ptr<TBitmap> MakeMazePicture(const MazeCodes& maze, TBitmap& tiles, int tileSize,
                                         PictureColours colours = PictureColours::Device);

// Makes the board picture width × height pixels in the window background colour with the maze
// picture centred on it (truncating signed division: an odd difference leaves the extra pixel
// right and below; a picture larger than the board is cut one pixel more there).
void ComposeBoard(TBitmap& board, int width, int height, const TBitmap& picture);
