// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

// The best results of this run of the program, in memory only: for the maze being walked (its
// tries, one after another from the start) and for every size and design walked so far.
class WalkRecords {
 public:
  // What a maze is compared with: the mazes of the same size in the same design.
  struct Kind {
    int32_t columns, rows;
    std::string design;
    auto operator<=>(const Kind&) const = default;
  };
  // The best of some arrivals at the goal: the shortest time and the fewest steps, each of its
  // own arrival.
  struct Best {
    int32_t finishes = 0;  // how many arrivals these are the best of; 0 for none
    int64_t milliseconds = 0;
    int64_t steps = 0;
  };
  // At an arrival: the best of this maze and of its kind, this arrival included, and whether
  // mazes other than this one count in its kind. The kind's fewest steps are of other mazes, so
  // only its time compares. An arrival with the answer shown counts for no best.
  struct AtGoal {
    Best maze, kind;
    bool otherMazes = false;
    bool answerShown = false;
  };

  // The tries that follow are of another maze.
  void NewMaze();
  // Counts the first arrival of a try at the goal, unless the answer was shown, and gives the
  // bests it is shown with (none with the answer shown).
  AtGoal Finish(const Kind& kind, int64_t milliseconds, int64_t steps, bool answerShown = false);

 private:
  static void Count(Best& best, int64_t milliseconds, int64_t steps);

  Best maze_;
  std::map<Kind, Best> kinds_;
};
