// SPDX-License-Identifier: MIT
#include "tile_codes.h"

namespace {

TileKind KindOf(CellKind kind) {
  switch (kind) {
    case CellKind::Unvisited:
      return TileKind::Unvisited;
    case CellKind::Passage:
      return TileKind::Passage;
    case CellKind::Crossing:
      return TileKind::Crossing;
    case CellKind::Start:
      return TileKind::Start;
    case CellKind::Goal:
      return TileKind::Goal;
    case CellKind::Outside:
    case CellKind::Spare:
      break;
  }
  return TileKind::Ground;
}

}  // namespace

TileLook LookOf(int code) {
  const CellCode& cell = CellCodeOf(code);
  // The route finder enters the start from the left and leaves the goal downwards; the tiles
  // show only the sides that are open.
  return {KindOf(cell.kind), cell.open, cell.route & cell.open, cell.plain == CellCrossing};
}
