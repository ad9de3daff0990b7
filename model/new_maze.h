// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

class quarn;

// New: restarts the grid in place (StateReset, also in the middle of a build) and runs Step until
// it returns false, leaving a whole maze in StateDone. A grid just made is in StateReset already,
// so its first maze is built the same way: the window's first maze and its New, korvane-maze's
// mazes, the tests and the benchmarks all build through here and so get the same mazes.
// With drawsPerStep, records the random draws of each call of Step that returned true (the calls
// of Step are one more). An exception from Step leaves the grid as Step leaves it.
void BuildNewMaze(quarn& maze, std::vector<uint64_t>* drawsPerStep = nullptr);
