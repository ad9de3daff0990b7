// SPDX-License-Identifier: MIT
#pragma once

#include "model/walk.h"
#include "toolkit/controls.h"
#include "ui/board_cells.h"

class quarn;

// The walk as the board's overlay shows it: the sides explored, the trail over them and the
// walker. A magenta line in a white casing for the trail, a thin pale line for the sides walked
// and left, and the walker a blue disc in a white ring with a black edge: colours no built-in
// design uses for its route, light and dark tones so that they show on any sheet of one's own.
// On スタート and ゴール the lines stop at the cell's edge and the walker is a frame round the
// cell, so that their labels stay in sight.
inline constexpr TColor kTrailColour = 0xE0007C;
inline constexpr TColor kWalkerColour = 0x1E64FF;

// Paints the part of the walk within `area` of the board. Each cell's drawing stays inside the
// cell, so that repainting the cells a move changed repaints all of it. `pixelScale` is the
// board's device pixels per picture pixel.
void PaintWalk(TOverlayCanvas& canvas, const TRect& area, const MazeWalk& walk, const quarn& maze,
               const BoardCells& cells, int pixelScale);
