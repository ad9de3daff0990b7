// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "model/walk_records.h"

class MazeWalk;

// What the status bar says of a walk.

// A time as minutes and seconds, "m:ss", the seconds cut down to whole ones: 42 500 ms is "0:42".
std::string ClockText(int64_t milliseconds);

// Empty before the first move; then "歩数 37　時間 0:42", and from the first arrival at the goal
// "ゴール！ 歩数 212（最短 148）　時間 1:07" with the result of that arrival. With the bests of
// that arrival it goes on with "　ベスト 1:02" once this maze has been walked to the goal before,
// adding "・209歩" when some arrival at it took fewer steps than this one, and with
// "　同じ大きさのベスト 0:58" (a time only) once other mazes of its size and design have; an
// arrival with the answer shown goes on with "　解答つき" instead. The parts are separated by
// the ideographic space, the most important first, so that a narrow status bar can drop them
// from the end.
std::string WalkStatusText(const MazeWalk& walk, int64_t now,
                           const WalkRecords::AtGoal* bests = nullptr);
// The part about the bests, for an arrival of `steps` steps: empty when there is nothing to
// compare with.
std::string BestsText(const WalkRecords::AtGoal& bests, int64_t steps);
