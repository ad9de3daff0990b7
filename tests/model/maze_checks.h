// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "model/quarn.h"

// Independent checks of finished mazes: the test's own reading of the cell codes, so that a
// wrong table in the model shows up as a disagreement.

// The codes of a grid, row by row from the top.
using Rows = std::vector<std::vector<int>>;
Rows CodeRows(const quarn& maze);

// The sides (opening bits) a code opens towards its neighbours; crossings open all four.
int RealOpenings(int code);

// The plain code a marked code stands for (the code itself for plain codes).
int PlainCode(int code);

// Every opening matched by the neighbour, nothing open to the outside, no crossing on the
// border, no unvisited cell, start 18-20 and goal 21-23 (or their marked forms when `marked`).
void ExpectWellFormed(const quarn& maze, bool marked = false);

// The maze is a tree when each crossing counts as two separate passages.
void ExpectPerfect(const quarn& maze);

// The route from start to goal found by breadth-first search over the openings: for each cell
// on it, the pairs of sides the route uses there (two pairs for a crossing passed twice). The
// start counts as entered from the left and the goal as left downwards.
using Cell = std::pair<int, int>;
using SidePair = std::pair<int, int>;  // smaller side first
std::map<Cell, std::vector<SidePair>> BreadthFirstRoute(const quarn& maze);

// Builds a maze to the end: Step until it returns false; the number of calls.
int BuildToEnd(quarn& maze);

// A hand-made loop: a ring of corridors round the border of a grid in StateDone, start and goal
// on it, so that a walk goes round and round. With `junction`, a junction on the ring with a
// dead-end stub makes a search stop there every lap and push an entry each time.
void MakeRing(quarn& maze, bool junction);
