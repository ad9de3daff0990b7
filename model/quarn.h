// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "model/cell_codes.h"
#include "model/internal_error.h"
#include "model/my_stack.h"

// The maze: a grid of cell codes with the state of the generator that fills it step by step,
// and the route finder that marks the way from start (0, 0) to goal (width - 1, height - 1).
class quarn {
 public:
  MyStack* work;   // owning; the generator's stack while a build runs, else null
  int32_t width;   // columns, at least kMinMazeSide
  int32_t height;  // rows, at least kMinMazeSide
  int32_t state;   // a GenerationState
  int8_t** cells;  // owning; `width` column arrays of `height` codes

  // A grid of at least kMinMazeSide x kMinMazeSide cells in StateReset. A size at or below the
  // minimum is shown as a warning (width first) and taken as the minimum. Raises EOutOfMemory,
  // leaving nothing behind, when the cells cannot be had.
  quarn(int32_t requestedWidth, int32_t requestedHeight);
  quarn(const quarn&) = delete;
  quarn& operator=(const quarn&) = delete;
  ~quarn();

  // The code of (x, y), 0 outside the grid. Inline: the generator, the route finder and every
  // redraw read each cell through it.
  int8_t Get(int32_t x, int32_t y) const {
    if (!cells) ThrowInternalError();
    if (x < 0 || x >= width || y < 0 || y >= height) return CellOutside;
    return cells[x][y];
  }
  // Stores a code; positions outside the grid are ignored.
  void Set(int32_t x, int32_t y, int8_t code) {
    if (!cells) ThrowInternalError();
    if (x < 0 || x >= width || y < 0 || y >= height) return;
    cells[x][y] = code;
  }

  // Generator. Step runs the action of the current state and moves the state on; false when
  // the maze was already complete. An exception (EOutOfMemory when the work stack cannot grow)
  // leaves the state as it was, with grid and stack consistent, so stepping on still ends in a
  // whole maze.
  bool Step();
  bool CanCarve(int32_t x, int32_t y, int32_t direction) const;
  int32_t CarveOptions(int32_t x, int32_t y) const;
  int32_t PickDirection(int32_t mask) const;
  // Carves from (x, y) in `direction`, under any straight corridors, to the next cell, pushes
  // that cell and moves (x, y) there. All or nothing: a failed check or EOutOfMemory from the
  // push changes no cell.
  void Carve(int32_t& x, int32_t& y, int32_t direction);
  void Reset();
  bool Grow();
  void Sweep();
  void Finish();

  // Route finder. Solve marks the route of a maze in StateDone and does nothing in any other
  // state. A grid whose search needs more steps than a tree of its size could (a loop in a
  // hand-made grid) raises the internal error; a stack that cannot grow raises EOutOfMemory.
  // Either way the search has changed no cell.
  int32_t ExitsFrom(int32_t x, int32_t y, int32_t entrySide) const;
  static int32_t CountExits(uint8_t mask);
  int32_t FollowCorridor(int32_t& x, int32_t& y, int32_t& entrySide, int32_t& direction, bool mark);
  void Solve();

 private:
  void Release();
  // Steps allowed to the walks of one search, proportional to the number of cells.
  int64_t StepBudget() const;
  // FollowCorridor, drawing each step from `stepsLeft`; raises the internal error when it runs
  // out (a loop in a hand-made grid).
  int32_t Walk(int32_t& x, int32_t& y, int32_t& entrySide, int32_t& direction, bool mark,
               int64_t& stepsLeft);
};
