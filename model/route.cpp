// The route finder: a depth-first search over corridors from the start, then a pass that walks
// the found corridors again and marks the route in the cell codes.
#include <memory>

#include "model/internal_error.h"
#include "model/quarn.h"

namespace {

struct MarkingRow {
  int32_t plain;
  int32_t sideA;
  int32_t sideB;
  int32_t marked;
};

// A cell whose code is `plain`, walked between sides a and b (in either order), becomes
// `marked`. The rows for 42, 43, 45 and 46 turn a crossing passed a second time, the other way,
// into the crossing marked on both passages.
constexpr MarkingRow kMarking[] = {
    {6, 0, 2, 24},  {7, 0, 3, 25},  {8, 1, 2, 26},  {9, 1, 3, 27},  {10, 0, 1, 28}, {10, 0, 2, 29},
    {10, 1, 2, 30}, {11, 0, 1, 31}, {11, 0, 3, 32}, {11, 1, 3, 33}, {12, 0, 2, 34}, {12, 0, 3, 35},
    {12, 2, 3, 36}, {13, 1, 2, 37}, {13, 1, 3, 38}, {13, 2, 3, 39}, {14, 0, 1, 40}, {15, 2, 3, 41},
    {16, 0, 1, 42}, {16, 2, 3, 43}, {17, 0, 1, 45}, {17, 2, 3, 46}, {42, 2, 3, 44}, {43, 0, 1, 44},
    {45, 2, 3, 47}, {46, 0, 1, 47}, {18, 0, 1, 48}, {19, 0, 3, 49}, {20, 0, 1, 50}, {20, 0, 3, 51},
    {21, 0, 3, 52}, {22, 2, 3, 53}, {23, 0, 3, 54}, {23, 2, 3, 55}, {0, -1, -1, 0},
};

void CheckSide(int32_t side) {
  if (side < 0 || side > 3) ThrowInternalError();
}

int32_t MarkedCode(int32_t code, int32_t entrySide, int32_t direction) {
  for (const MarkingRow* row = kMarking; row->sideA >= 0; ++row) {
    if (row->plain == code && ((row->sideA == entrySide && row->sideB == direction) ||
                               (row->sideA == direction && row->sideB == entrySide))) {
      return row->marked;
    }
  }
  return code;
}

}  // namespace

int32_t quarn::ExitsFrom(int32_t x, int32_t y, int32_t entrySide) const {
  CheckSide(entrySide);
  const int8_t code = Get(x, y);
  if (code < 1 || code > CellLastMarked) return 0;
  const int32_t openings = kOpenings[code];
  if (openings > 15) return OpeningBit(OppositeSide(entrySide));  // straight through a crossing
  return openings & ~OpeningBit(entrySide);
}

int32_t quarn::CountExits(uint8_t mask) {
  return (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1) + ((mask >> 3) & 1);
}

int32_t quarn::FollowCorridor(int32_t& x, int32_t& y, int32_t& entrySide, int32_t& direction,
                              bool mark) {
  CheckSide(entrySide);
  CheckSide(direction);
  // In a tree a walk passes each cell at most twice (crossings); more means a loop in the grid.
  for (int64_t budget = 2 * int64_t{width} * height + 2; budget > 0; --budget) {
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
  ThrowInternalError();
}

void quarn::Solve() {
  if (state != StateDone) return;
  auto path = std::make_unique<MyStack>();
  int32_t x = 0, y = 0, entrySide = SideLeft, direction = -1;
  bool found = false;
  // A tree has fewer corridors than four per cell; more walks means a loop in the grid.
  int64_t walksLeft = 4 * int64_t{width} * height;
  while (!found) {
    ++direction;
    if (direction > 3) {
      if (!path->Pop(x, y, entrySide, direction)) break;  // no route: nothing gets marked
      continue;
    }
    if (!(ExitsFrom(x, y, entrySide) & OpeningBit(direction))) continue;
    if (--walksLeft < 0) ThrowInternalError();
    path->Push(x, y, entrySide, direction);
    FollowCorridor(x, y, entrySide, direction, false);
    direction = -1;
    if (x == width - 1 && y == height - 1) {
      path->Push(x, y, entrySide, SideDown);
      found = true;
    }
  }
  while (path->Pop(x, y, entrySide, direction)) FollowCorridor(x, y, entrySide, direction, true);
}
