// SPDX-License-Identifier: MIT
#include "model/new_maze.h"

#include "model/quarn.h"
#include "model/random_source.h"

void BuildNewMaze(quarn& maze, std::vector<uint64_t>* drawsPerStep) {
  maze.state = StateReset;
  if (!drawsPerStep) {
    while (maze.Step()) {
    }
    return;
  }
  drawsPerStep->clear();
  // before is taken ahead of each Step, so each difference is that call's draws; the draws of the
  // last call, which returns false, are not recorded.
  for (uint64_t before = RandomDrawCount(); maze.Step(); before = RandomDrawCount()) {
    drawsPerStep->push_back(RandomDrawCount() - before);
  }
}
