// SPDX-License-Identifier: MIT
#include "picture/sheet_check.h"

#include "base/built_in_designs.h"
#include "base/exception.h"
#include "base/sheet_geometry.h"
#include "toolkit/graphics.h"

const char kTileSheetMessage[] =
    "迷路のデザインには１０×６のブロックからなるBmpファイルを指定する必要があります。";

int TileSheetEdge(int width, int height) {
  // Height is checked before the size test, so a small height that is not a whole multiple of
  // kSheetRows (5 when kSheetRows is 10) throws rather than being ignored.
  if (height % kSheetRows != 0) throw Exception(kTileSheetMessage);
  const int n = height / kSheetRows;
  if (n < 2) return 0;
  // Width is checked only once the edge is at least 2, so a sheet too small to use is never
  // rejected for its width.
  if (width != kSheetColumns * n) throw Exception(kTileSheetMessage);
  return n;
}

bool IsBuiltInSheet(const std::string& name) { return FindBuiltInDesign(name) != nullptr; }

bool AdoptTileSheet(const TBitmap& candidate, TBitmap& tiles, int& tileSize) {
  const int n = TileSheetEdge(candidate.Width(), candidate.Height());
  if (n == 0) return false;
  tiles.Assign(&candidate);  // first: if the copy fails, the tile edge still fits the tiles
  tileSize = n;
  return true;
}
