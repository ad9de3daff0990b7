// SPDX-License-Identifier: MIT
// The route finder: a depth-first search over corridors from the start, then a pass that walks
// the found corridors again and marks the route in the cell codes.
#include <array>

#include "model/internal_error.h"
#include "model/quarn.h"

namespace {

void CheckSide(int32_t side) {
  if (side < 0 || side > 3) ThrowInternalError();
}

// The code a cell takes when the route passes it using a set of sides: the form of the same
// plain code whose route adds those sides. Without one (a dead end, sides the cell has no mark
// for, a cell already marked that way) the cell keeps its code. A crossing marked on one passage
// takes the form marked on both when the route passes it the other way too. Read from the cell
// table once, so that marking a cell is one lookup.
using MarkedForms = std::array<std::array<int8_t, 16>, CellLastTile + 1>;
const MarkedForms kMarkedForms = [] {
  MarkedForms forms{};
  for (int32_t code = 0; code <= CellLastTile; ++code) {
    const CellCode& cell = CellCodeOf(code);
    for (int32_t sides = 0; sides < 16; ++sides) {
      const int32_t route = cell.route | sides;
      forms[code][sides] = static_cast<int8_t>(code);
      for (int32_t marked = CellLastPlain + 1; route != cell.route && marked <= CellLastMarked;
           ++marked) {
        const CellCode& form = CellCodeOf(marked);
        if (form.plain == cell.plain && form.route == route) forms[code][sides] = marked;
      }
    }
  }
  return forms;
}();

// The ways on out of a cell entered through each side: a crossing is passed straight through
// whatever its other passage, the goal has none, any other cell every opening but the entry.
using Exits = std::array<std::array<uint8_t, 4>, CellLastTile + 1>;
const Exits kExits = [] {
  Exits exits{};
  for (int32_t code = 0; code <= CellLastTile; ++code) {
    const CellCode& cell = CellCodeOf(code);
    for (int32_t entry = SideLeft; entry <= SideDown; ++entry) {
      exits[code][entry] =
          static_cast<uint8_t>(cell.kind == CellKind::Crossing ? OpeningBit(OppositeSide(entry))
                               : cell.kind == CellKind::Goal   ? 0
                                                               : cell.open & ~OpeningBit(entry));
    }
  }
  return exits;
}();

int32_t MarkedCode(int32_t code, int32_t entrySide, int32_t direction) {
  if (code < 0 || code > CellLastTile) return code;
  return kMarkedForms[code][OpeningBit(entrySide) | OpeningBit(direction)];
}

}  // namespace

int32_t quarn::ExitsFrom(int32_t x, int32_t y, int32_t entrySide) const {
  CheckSide(entrySide);
  const int8_t code = Get(x, y);
  if (code < 0 || code > CellLastTile) return 0;
  return kExits[code][entrySide];
}

int32_t quarn::CountExits(uint8_t mask) {
  return (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1) + ((mask >> 3) & 1);
}

int32_t quarn::FollowCorridor(int32_t& x, int32_t& y, int32_t& entrySide, int32_t& direction,
                              bool mark) {
  int64_t stepsLeft = StepBudget();
  return Walk(x, y, entrySide, direction, mark, stepsLeft);
}

int64_t quarn::StepBudget() const {
  // A walk without visited marks moves along each passage of a tree at most once: two per cell
  // at most (a crossing carries two), and one per border side that a hand-made grid opens
  // towards the outside. Any more means a loop.
  return 2 * int64_t{width} * height + 2 * (int64_t{width} + height);
}

int32_t quarn::Walk(int32_t& x, int32_t& y, int32_t& entrySide, int32_t& direction, bool mark,
                    int64_t& stepsLeft) {
  CheckSide(entrySide);
  CheckSide(direction);
  for (;;) {
    if (--stepsLeft < 0) ThrowInternalError();
    if (mark) {
      const int8_t code = Get(x, y);
      const int32_t marked = MarkedCode(code, entrySide, direction);
      if (marked != code) Set(x, y, static_cast<int8_t>(marked));
    }
    x += StepX(direction);
    y += StepY(direction);
    entrySide = OppositeSide(direction);
    const int32_t exits = ExitsFrom(x, y, entrySide);
    const int32_t count = CountExits(static_cast<uint8_t>(exits));
    if (count != 1) return count - 1;
    for (direction = SideLeft; !(exits & OpeningBit(direction)); ++direction) {
    }
  }
}

void quarn::Solve() {
  if (state != StateDone) return;
  MyStack path;
  int32_t x = 0, y = 0, entrySide = SideLeft, direction = -1;
  bool found = false;
  // One budget for all walks of the search, one for the marking pass: a loop in a hand-made grid
  // is refused in time and stack entries proportional to the number of cells.
  int64_t searchSteps = StepBudget();
  while (!found) {
    ++direction;
    if (direction > 3) {
      if (!path.Pop(x, y, entrySide, direction)) break;  // no route: nothing gets marked
      continue;
    }
    if (!(ExitsFrom(x, y, entrySide) & OpeningBit(direction))) continue;
    path.Push(x, y, entrySide, direction);
    Walk(x, y, entrySide, direction, false, searchSteps);
    direction = -1;
    if (x == width - 1 && y == height - 1) {
      path.Push(x, y, entrySide, SideDown);
      found = true;
    }
  }
  int64_t markSteps = StepBudget();
  while (path.Pop(x, y, entrySide, direction)) Walk(x, y, entrySide, direction, true, markSteps);
}
