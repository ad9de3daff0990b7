#pragma once

// A tile sheet is a bitmap 6·N pixels wide and 10·N high: six columns of ten square tiles of
// edge N, the tile of cell code c in column (c − 1) / 10, row (c − 1) % 10.

#include <string>

// The names of the built-in sheets, by growing tile edge (10, 15, 20, 30, 40).
inline const char* const kBuiltInSheets[] = {"BLACKMAP", "LINEMAP", "YELLOMAP", "CASLEMAP",
                                             "GREENMAP"};
bool IsBuiltInSheet(const std::string& name);

// The message for a bitmap that is not a tile sheet.
extern const char kTileSheetMessage[];

// The tile edge N of a sheet of that size. 0 when a tenth of the height is below 2: such a
// sheet is too small to use and is ignored without a message (its width is not looked at).
// Throws Exception(kTileSheetMessage) for any other size that is not 6·N × 10·N.
int TileSheetEdge(int width, int height);

// The top-left pixel of the tile of a code (1 to 60) in a sheet of tile edge n.
inline int TileLeft(int code, int n) { return (code - 1) / 10 * n; }
inline int TileTop(int code, int n) { return (code - 1) % 10 * n; }
