// SPDX-License-Identifier: MIT
#pragma once

// A tile sheet is a bitmap 6·N pixels wide and 10·N high: six columns of ten square tiles of
// edge N, laid out as base/sheet_geometry.h says.

#include <string>

class TBitmap;

// True when the name is a built-in sheet's (base/built_in_designs.h).
bool IsBuiltInSheet(const std::string& name);

// The message for a bitmap that is not a tile sheet.
extern const char kTileSheetMessage[];

// The tile edge N of a sheet of that size. 0 when a tenth of the height is below 2: such a
// sheet is too small to use and is ignored without a message (its width is not looked at).
// Throws Exception(kTileSheetMessage) for any other size that is not 6·N × 10·N.
int TileSheetEdge(int width, int height);

// Adopts the candidate when it is a sheet: tiles becomes a copy of it (picture, pixel format
// and palette) and tileSize its edge. A sheet too small to use is ignored: false, and nothing
// changes. Throws Exception(kTileSheetMessage) for a malformed one, changing nothing.
bool AdoptTileSheet(const TBitmap& candidate, TBitmap& tiles, int& tileSize);
