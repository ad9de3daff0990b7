// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Sides and directions share one numbering; a set of sides is the sum of their opening bits.
enum Side : int32_t { SideLeft = 0, SideRight = 1, SideUp = 2, SideDown = 3 };

constexpr int32_t OpeningBit(int32_t side) { return 1 << side; }
constexpr int32_t OppositeSide(int32_t side) { return side ^ 1; }
constexpr int32_t StepX(int32_t direction) {
  return direction == SideLeft ? -1 : direction == SideRight ? 1 : 0;
}
constexpr int32_t StepY(int32_t direction) {
  return direction == SideUp ? -1 : direction == SideDown ? 1 : 0;
}

// Generation states of a grid.
enum GenerationState : int32_t {
  StateDone = 0,
  StateReset = 1,
  StateGrow = 2,
  StateSweep = 3,
  StateFinish = 4
};

// Cell codes: 1 unvisited, 2-5 dead ends, 6-9 corners, 10-13 junctions, 14-15 straight
// corridors, 16-17 the two looks of a crossing, 18-20 start, 21-23 goal, 24-55 the same cells
// with the route marked, 56-60 spare tiles. 0 stands for outside the grid.
constexpr int8_t CellOutside = 0;
constexpr int8_t CellUnvisited = 1;
constexpr int8_t CellCrossing = 16;
constexpr int8_t CellCrossingAlt = 17;
constexpr int8_t CellLastPlain = 23;
constexpr int8_t CellLastMarked = 55;
constexpr int8_t CellLastTile = 60;

enum class CellKind : uint8_t { Outside, Unvisited, Passage, Crossing, Start, Goal, Spare };

// What a cell code means: the one table that the route finder and the tile drawing read.
struct CellCode {
  CellKind kind;
  // Opening bits towards the neighbours. A crossing opens all four, as two passages that do not
  // meet; the goal's openings are where the route may arrive from.
  uint8_t open;
  // The unmarked code this code is a form of: the code itself when unmarked; for a crossing, the
  // look (CellCrossing or CellCrossingAlt).
  int8_t plain;
  // The sides the marked route uses in this cell (for a crossing, the bits of its marked
  // passages), as the route finder walks them: the start is entered from the left and the goal
  // left downwards, so these two sides may lie outside `open`. 0 when unmarked.
  uint8_t route;
};

// One row a code, from 0 (outside the grid) to 60.
extern const CellCode kCellCodes[CellLastTile + 1];

// The row of a code; every code outside 0 to 60 reads as outside the grid. Inline: the route
// finder reads it at every step.
inline const CellCode& CellCodeOf(int32_t code) {
  return kCellCodes[code >= 0 && code <= CellLastTile ? code : CellOutside];
}
