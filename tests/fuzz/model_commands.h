// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// The byte encoding of model_fuzz's command sequences, shared with the seed generator. A command
// is one byte (taken modulo kCommandCount) followed by its operands, one byte each; a sequence
// that ends early reads zeros.
enum ModelCommand : uint8_t {
  kNewGrid,     // w, h: a new quarn of (w % 64 - 3) x (h % 64 - 3), so -3 to 60
  kStepOnce,    // one Step, as a tick of the slow build
  kStepToEnd,   // Step until it returns false, as New does
  kStepSome,    // n: n Steps at most (a few ticks)
  kRestart,     // state = StateReset, in the middle of a build or after it
  kSolve,       // Solve, as Answer does
  kGet,         // position x, position y
  kSet,         // position x, position y, code (any signed byte)
  kStackPush,   // n: n * 16 pushes on a MyStack of the harness's own
  kStackPop,    // n: n * 16 pops
  kStackPeek,   // limit: PeekRandom with limit (limit - 8) * 64, so negative, 0 and > count
  kStackEmpty,  // Empty
  kCommandCount
};

// A position operand: below kFarPosition, (b % 68) - 4, so -4 to 63 (just outside any grid on
// every side); from kFarPosition on, one of the values in kFarPositions.
constexpr uint8_t kFarPosition = 0xF8;
constexpr int32_t kFarPositions[8] = {INT32_MIN, INT32_MIN + 1, -1000000,      -65536,
                                      65536,     1000000,       INT32_MAX - 1, INT32_MAX};

constexpr int32_t GridSize(uint8_t b) { return b % 64 - 3; }
constexpr int32_t Position(uint8_t b) {
  return b < kFarPosition ? b % 68 - 4 : kFarPositions[b - kFarPosition];
}
constexpr uint8_t GridSizeByte(int32_t size) { return static_cast<uint8_t>(size + 3); }
constexpr uint8_t PositionByte(int32_t position) { return static_cast<uint8_t>(position + 4); }
