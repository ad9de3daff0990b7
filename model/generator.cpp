// The maze generator: a state machine that grows random branches of straight runs, completes
// the maze depth first and gives crossings their looks. Every random draw is part of the
// behaviour: one draw more or less changes every later maze.
#include <cstring>
#include <new>

#include "base/exception.h"
#include "model/internal_error.h"
#include "model/quarn.h"
#include "model/random_source.h"

namespace {

// For codes 0 to 16 and each direction: the code a cell takes when a passage leaves it that way
// (byte 2d) and when a passage moving that way enters it (byte 2d + 1). 0 forbids the move;
// an enter code of 16 makes a straight corridor a crossing and the passage goes on beyond it.
constexpr uint8_t kCarving[17][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},      // 0 outside
    {2, 3, 3, 2, 4, 5, 5, 4},      // 1 unvisited
    {0, 0, 14, 0, 6, 0, 7, 0},     // 2
    {14, 0, 0, 0, 8, 0, 9, 0},     // 3
    {6, 0, 8, 0, 0, 0, 15, 0},     // 4
    {7, 0, 9, 0, 15, 0, 0, 0},     // 5
    {0, 0, 10, 0, 0, 0, 12, 0},    // 6
    {0, 0, 11, 0, 12, 0, 0, 0},    // 7
    {10, 0, 0, 0, 0, 0, 13, 0},    // 8
    {11, 0, 0, 0, 13, 0, 0, 0},    // 9
    {0, 0, 0, 0, 0, 0, 0, 0},      // 10
    {0, 0, 0, 0, 0, 0, 0, 0},      // 11
    {0, 0, 0, 0, 0, 0, 0, 0},      // 12
    {0, 0, 0, 0, 0, 0, 0, 0},      // 13
    {0, 0, 0, 0, 10, 16, 11, 16},  // 14 left-right: passed under by vertical moves
    {12, 16, 13, 16, 0, 0, 0, 0},  // 15 up-down: passed under by horizontal moves
    {0, 0, 0, 0, 0, 0, 0, 0},      // 16
};

bool Carvable(int8_t code) { return code >= 1 && code <= 16; }
uint8_t LeaveCode(int8_t code, int32_t direction) { return kCarving[code][2 * direction]; }
uint8_t EnterCode(int8_t code, int32_t direction) { return kCarving[code][2 * direction + 1]; }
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
  switch (Get(0, 0)) {
    case 3:
      Set(0, 0, 18);
      break;
    case 5:
      Set(0, 0, 19);
      break;
    case 9:
      Set(0, 0, 20);
      break;
    default:
      ThrowInternalError();
  }
  const int32_t gx = width - 1, gy = height - 1;
  switch (Get(gx, gy)) {
    case 2:
      Set(gx, gy, 21);
      break;
    case 4:
      Set(gx, gy, 22);
      break;
    case 6:
      Set(gx, gy, 23);
      break;
    default:
      ThrowInternalError();
  }
  delete work;
  work = nullptr;
}
