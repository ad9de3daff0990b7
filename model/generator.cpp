// SPDX-License-Identifier: MIT
// The maze generator: a state machine that grows random branches of straight runs, completes
// the maze depth first and gives crossings their looks. Every random draw is part of the
// behaviour: one draw more or less changes every later maze.
#include <bit>
#include <cstring>
#include <new>

#include "base/exception.h"
#include "model/internal_error.h"
#include "model/quarn.h"
#include "model/random_source.h"

namespace {

// The plain passage code with these openings; 0 when there is none.
int8_t PassageCode(int32_t open) {
  for (int32_t code = CellUnvisited; code <= CellLastPlain; ++code) {
    if (CellCodeOf(code).kind == CellKind::Passage && CellCodeOf(code).open == open) return code;
  }
  return 0;
}

// The carving rules for codes 0 to 16, read from the cell table once. leave[c][d]: the code a
// cell takes when a passage leaves it in direction d, enter[c][d]: when a passage moving in
// direction d enters it; 0 forbids the move. A cell is left through a side it does not open yet
// and keeps at most three openings, so no cell has four joined ones. Only an unvisited cell is
// entered, and becomes the dead end open whence the passage came; a straight corridor running
// across the move is passed under: it becomes a crossing and the passage goes on beyond it.
struct Carving {
  uint8_t leave[CellCrossing + 1][4];
  uint8_t enter[CellCrossing + 1][4];
};
const Carving kCarving = [] {
  Carving carving{};
  for (int32_t code = 0; code <= CellCrossing; ++code) {
    const CellCode& cell = CellCodeOf(code);
    const bool growable = cell.kind == CellKind::Unvisited || cell.kind == CellKind::Passage;
    for (int32_t direction = SideLeft; direction <= SideDown; ++direction) {
      const int32_t side = OpeningBit(direction);
      const int32_t across = 15 & ~(side | OpeningBit(OppositeSide(direction)));
      if (growable && !(cell.open & side) &&
          std::popcount(static_cast<unsigned>(cell.open | side)) <= 3) {
        carving.leave[code][direction] = PassageCode(cell.open | side);
      }
      if (cell.kind == CellKind::Unvisited) {
        carving.enter[code][direction] = PassageCode(OpeningBit(OppositeSide(direction)));
      } else if (cell.kind == CellKind::Passage && cell.open == across) {
        carving.enter[code][direction] = CellCrossing;
      }
    }
  }
  return carving;
}();

bool Carvable(int8_t code) { return code >= CellUnvisited && code <= CellCrossing; }
uint8_t LeaveCode(int8_t code, int32_t direction) { return kCarving.leave[code][direction]; }
uint8_t EnterCode(int8_t code, int32_t direction) { return kCarving.enter[code][direction]; }

// The start or goal code (by `kind`) with the openings of a plain passage code; the start and
// the goal can only be open towards the inside of the grid, so any other code is a fault.
int8_t EndCode(int8_t code, CellKind kind) {
  const CellCode& cell = CellCodeOf(code);
  if (cell.kind == CellKind::Passage && cell.plain == code) {
    for (int32_t end = CellUnvisited; end <= CellLastPlain; ++end) {
      if (CellCodeOf(end).kind == kind && CellCodeOf(end).open == cell.open) return end;
    }
  }
  ThrowInternalError();
}

void CheckDirection(int32_t direction) {
  if (direction < 0 || direction > 3) ThrowInternalError();
}

}  // namespace

bool quarn::Step() {
  switch (state) {
    case StateReset:
      Reset();
      state = StateGrow;
      return true;
    case StateGrow:
      state = Grow() ? StateGrow : StateSweep;
      return true;
    case StateSweep:
      Sweep();
      state = StateFinish;
      return true;
    case StateFinish:
      Finish();
      state = StateDone;
      return true;
    default:
      return false;
  }
}

bool quarn::CanCarve(int32_t x, int32_t y, int32_t direction) const {
  CheckDirection(direction);
  int8_t code = Get(x, y);
  if (!Carvable(code) || LeaveCode(code, direction) == 0) return false;
  for (;;) {
    x += StepX(direction);
    y += StepY(direction);
    code = Get(x, y);
    if (!Carvable(code)) return false;
    const uint8_t enter = EnterCode(code, direction);
    if (enter == 0) return false;
    if (enter != CellCrossing) return true;
  }
}

int32_t quarn::CarveOptions(int32_t x, int32_t y) const {
  int32_t mask = 0;
  for (int32_t direction = SideLeft; direction <= SideDown; ++direction) {
    if (CanCarve(x, y, direction)) mask |= OpeningBit(direction);
  }
  return mask;
}

int32_t quarn::PickDirection(int32_t mask) const {
  if ((mask & 15) == 0) return SideLeft;
  for (;;) {
    const int32_t direction = NextRandom() % 4;
    if (mask & OpeningBit(direction)) return direction;
  }
}

void quarn::Carve(int32_t& x, int32_t& y, int32_t direction) {
  CheckDirection(direction);
  const int8_t from = Get(x, y);
  if (!Carvable(from)) ThrowInternalError();
  // Find where the passage comes up and push it before any cell changes, so that a failed check
  // or a stack that cannot grow leaves grid and stack as they were.
  int32_t endX = x, endY = y;
  uint8_t enter;
  do {
    endX += StepX(direction);
    endY += StepY(direction);
    const int8_t code = Get(endX, endY);
    if (!Carvable(code)) ThrowInternalError();
    enter = EnterCode(code, direction);
    if (enter == 0) ThrowInternalError();
  } while (enter == CellCrossing);
  if (!work) ThrowInternalError();
  work->Push(endX, endY, direction, 0);
  Set(x, y, static_cast<int8_t>(LeaveCode(from, direction)));
  do {
    x += StepX(direction);
    y += StepY(direction);
    Set(x, y, static_cast<int8_t>(EnterCode(Get(x, y), direction)));
  } while (x != endX || y != endY);
}

void quarn::Reset() {
  for (int32_t x = 0; x < width; ++x) std::memset(cells[x], CellUnvisited, height);
  if (work) {
    work->Empty();
  } else {
    work = new (std::nothrow) MyStack;
    if (!work) throw EOutOfMemory();
  }
  const int32_t y = NextRandom() % height;  // the row is drawn first
  const int32_t x = NextRandom() % width;
  work->Push(x, y, 0, 0);
}

bool quarn::Grow() {
  if (!work) return false;
  int32_t x, y, direction, unused;
  int32_t options = 0;
  for (int failedPicks = 0; options == 0;) {
    if (!work->PeekRandom(0, x, y, direction, unused)) return false;
    options = CarveOptions(x, y);
    if (options == 0 && ++failedPicks == 10) return false;
  }
  while (options != 0) {
    direction = PickDirection(options);
    const int32_t run = NextRandom() % 3 + 1;
    for (int32_t i = 0; i < run; ++i) {
      Carve(x, y, direction);
      if (!CanCarve(x, y, direction)) break;
    }
    options = CarveOptions(x, y);
  }
  return true;
}

void quarn::Sweep() {
  if (!work) return;
  int32_t x, y, direction, unused;
  while (work->Pop(x, y, direction, unused)) {
    const int32_t options = CarveOptions(x, y);
    if (options == 0) continue;
    work->Push(x, y, direction, 0);
    Carve(x, y, PickDirection(options));
  }
}

void quarn::Finish() {
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      if (Get(x, y) == CellCrossing && NextRandom() % 2 == 1) Set(x, y, CellCrossingAlt);
    }
  }
  Set(0, 0, EndCode(Get(0, 0), CellKind::Start));
  Set(width - 1, height - 1, EndCode(Get(width - 1, height - 1), CellKind::Goal));
  delete work;
  work = nullptr;
}
