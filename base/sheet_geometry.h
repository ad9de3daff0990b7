// SPDX-License-Identifier: MIT
#pragma once

// A tile sheet is a bitmap of kSheetColumns × kSheetRows square tiles of edge N, one for each
// cell code 1 to 60, filled column by column from the top left. Kept here rather than with the
// pictures so that the art program, which draws the built-in sheets without Qt, reads it too.
constexpr int kSheetColumns = 6;
constexpr int kSheetRows = 10;

// Where the tile of a code (1 to 60) lies on a sheet, in tiles.
constexpr int TileColumn(int code) { return (code - 1) / kSheetRows; }
constexpr int TileRow(int code) { return (code - 1) % kSheetRows; }
