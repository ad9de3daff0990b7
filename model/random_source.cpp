// SPDX-License-Identifier: MIT
#include "model/random_source.h"

namespace {

constexpr uint64_t kStartState = 0x00000000015A4E36ull;
constexpr uint64_t kMultiplier = 0x0000015A00004E35ull;

uint64_t state = kStartState;
uint64_t draws = 0;

}  // namespace

int32_t NextRandom() {
  state = state * kMultiplier + 1;  // modulo 2^64 by unsigned wrap-around
  // Each call counts once, which is what RandomDrawCount reports.
  ++draws;
  // Bits 32 to 62 of the new state; the mask clears the sign bit, so the result is never negative.
  return static_cast<int32_t>((state >> 32) & 0x7FFFFFFFu);
}

uint64_t RandomDrawCount() { return draws; }

void ResetRandomSource() {
  state = kStartState;
  draws = 0;
}
