// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The program-wide random source: a 64-bit linear congruential generator that starts from the
// same state at every start and is never seeded, so the same sizes and commands give the same
// mazes. Only the maze model draws from it.

// Advances the state and returns a number from 0 to 2 147 483 647.
int32_t NextRandom();

// How many numbers have been drawn since the start (or the last reset); for traces and tests.
uint64_t RandomDrawCount();

// Puts the state back to its start value and the draw count to 0. For tests and for tools that
// must reproduce the program's start; the program itself never calls it.
void ResetRandomSource();
