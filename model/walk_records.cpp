// SPDX-License-Identifier: MIT
// The best times and steps of this run of the program.
#include "model/walk_records.h"

#include <algorithm>

void WalkRecords::NewMaze() { maze_ = Best{}; }

// An arrival with the answer shown gives an AtGoal with no bests filled in and counts in neither
// the maze's nor the kind's best.
WalkRecords::AtGoal WalkRecords::Finish(const Kind& kind, int64_t milliseconds, int64_t steps,
                                        bool answerShown) {
  if (answerShown) {
    AtGoal none;
    none.answerShown = true;
    return none;
  }
  Best& ofKind = kinds_[kind];
  Count(maze_, milliseconds, steps);
  Count(ofKind, milliseconds, steps);
  // Each counted arrival goes into both bests, so the kind has more finishes only when arrivals of
  // other mazes are counted in it: this maze walked twice after three arrivals at other mazes
  // gives 5 > 2.
  return AtGoal{maze_, ofKind, ofKind.finishes > maze_.finishes};
}

void WalkRecords::Count(Best& best, int64_t milliseconds, int64_t steps) {
  // A first arrival takes its values as they are, since the zero starting fields would otherwise
  // win every min; time and steps are kept apart, so each may come from a different arrival.
  best.milliseconds = best.finishes ? std::min(best.milliseconds, milliseconds) : milliseconds;
  best.steps = best.finishes ? std::min(best.steps, steps) : steps;
  ++best.finishes;
}
