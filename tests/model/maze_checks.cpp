// SPDX-License-Identifier: MIT
#include "maze_checks.h"

#include <gtest/gtest.h>

#include <queue>

namespace {

constexpr int L = 1, R = 2, U = 4, D = 8;

// Openings of the plain codes 0..23 as the code table gives them.
constexpr int kPlainOpenings[24] = {
    0,         0,         L,     R,     U,  D,  L | U, L | D, R | U, R | D, L | R | U, L | R | D,
    L | U | D, R | U | D, L | R, U | D, 15, 15, R,     D,     R | D, L,     U,         L | U};

// Plain code of each marked code 24..55.
constexpr int kPlainOfMarked[32] = {6,  7,  8,  9,  10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13,
                                    14, 15, 16, 16, 16, 17, 17, 17, 18, 19, 20, 20, 21, 22, 23, 23};

bool IsCrossing(int code) { return PlainCode(code) == 16 || PlainCode(code) == 17; }

// Graph nodes: a cell, or one of the two passages of a crossing (0 left-right, 1 up-down).
struct Node {
  // passage is -1 for an ordinary cell; the defaulted comparison lets nodes be keys of std::set
  // and std::map.
  int x, y, passage;
  auto operator<=>(const Node&) const = default;
};

// side is the side the node is entered from: left or right picks the left-right passage 0 of a
// crossing, up or down the up-down passage 1.
Node NodeAt(const quarn& maze, int x, int y, int side) {
  if (IsCrossing(maze.Get(x, y))) return {x, y, side <= SideRight ? 0 : 1};
  return {x, y, -1};
}

// Neighbouring node through each opening of a node, with the side it leaves by.
std::vector<std::pair<Node, int>> Neighbours(const quarn& maze, const Node& n) {
  std::vector<std::pair<Node, int>> out;
  // A crossing's plain code opens all four sides, so the passage checks below keep each passage to
  // its own two sides.
  const int open = RealOpenings(maze.Get(n.x, n.y));
  for (int side = 0; side < 4; ++side) {
    if (!(open & OpeningBit(side))) continue;
    if (n.passage == 0 && side > SideRight) continue;
    if (n.passage == 1 && side < SideUp) continue;
    // The neighbour is entered from the side opposite the one left by, which picks its passage
    // when it is a crossing.
    const int nx = n.x + StepX(side), ny = n.y + StepY(side);
    out.push_back({NodeAt(maze, nx, ny, OppositeSide(side)), side});
  }
  return out;
}

std::vector<Node> AllNodes(const quarn& maze) {
  std::vector<Node> nodes;
  for (int y = 0; y < maze.height; ++y) {
    for (int x = 0; x < maze.width; ++x) {
      if (IsCrossing(maze.Get(x, y))) {
        nodes.push_back({x, y, 0});
        nodes.push_back({x, y, 1});
      } else {
        nodes.push_back({x, y, -1});
      }
    }
  }
  return nodes;
}

}  // namespace

Rows CodeRows(const quarn& maze) {
  Rows rows(maze.height, std::vector<int>(maze.width));
  for (int y = 0; y < maze.height; ++y)
    for (int x = 0; x < maze.width; ++x) rows[y][x] = maze.Get(x, y);
  return rows;
}

int RealOpenings(int code) { return kPlainOpenings[PlainCode(code)]; }

// Codes 24 to 55 are looked up at code - 24, so 44 gives 16, a crossing, and 51 gives 20, a start
// code; other codes pass through.
int PlainCode(int code) { return code >= 24 && code <= 55 ? kPlainOfMarked[code - 24] : code; }

void ExpectWellFormed(const quarn& maze, bool marked) {
  for (int y = 0; y < maze.height; ++y) {
    for (int x = 0; x < maze.width; ++x) {
      const int code = maze.Get(x, y);
      ASSERT_GE(code, 2) << "cell " << x << "," << y;
      ASSERT_LE(code, marked ? 55 : 23) << "cell " << x << "," << y;
      const int open = RealOpenings(code);
      for (int side = 0; side < 4; ++side) {
        const int nx = x + StepX(side), ny = y + StepY(side);
        // Get outside the grid returns 0, and 0 is read as closed, so any opening towards the
        // outside fails the match.
        const int neighbour = maze.Get(nx, ny);
        const bool here = open & OpeningBit(side);
        const bool there =
            neighbour != 0 && (RealOpenings(neighbour) & OpeningBit(OppositeSide(side)));
        EXPECT_EQ(here, there) << "cell " << x << "," << y << " side " << side;
      }
      const bool border = x == 0 || y == 0 || x == maze.width - 1 || y == maze.height - 1;
      EXPECT_FALSE(border && IsCrossing(code)) << "crossing on the border at " << x << "," << y;
    }
  }
  const int start = PlainCode(maze.Get(0, 0));
  const int goal = PlainCode(maze.Get(maze.width - 1, maze.height - 1));
  // 18 to 20 open right, down or both, the only ways out of the top-left corner; 21 to 23 open
  // left, up or both at the bottom right.
  EXPECT_TRUE(start >= 18 && start <= 20) << start;
  EXPECT_TRUE(goal >= 21 && goal <= 23) << goal;
}

void ExpectPerfect(const quarn& maze) {
  const std::vector<Node> nodes = AllNodes(maze);
  // Each edge is seen from both ends, so edgeEnds is twice the edge count; a 5 x 5 grid without
  // crossings has 25 nodes and needs 48 ends, 24 edges.
  size_t edgeEnds = 0;
  for (const Node& n : nodes) edgeEnds += Neighbours(maze, n).size();
  EXPECT_EQ(edgeEnds / 2 + 1, nodes.size()) << "a tree has one edge fewer than nodes";
  std::set<Node> seen{nodes.front()};
  std::queue<Node> todo;
  todo.push(nodes.front());
  while (!todo.empty()) {
    const Node n = todo.front();
    todo.pop();
    for (const auto& [next, side] : Neighbours(maze, n)) {
      if (seen.insert(next).second) todo.push(next);
    }
  }
  EXPECT_EQ(seen.size(), nodes.size()) << "every cell and passage is connected";
}

std::map<Cell, std::vector<SidePair>> BreadthFirstRoute(const quarn& maze) {
  const Node start{0, 0, -1};
  const Node goal{maze.width - 1, maze.height - 1, -1};
  std::map<Node, std::pair<Node, int>> cameFrom;  // node -> (previous node, side left by)
  std::queue<Node> todo;
  todo.push(start);
  cameFrom[start] = {start, -1};
  while (!todo.empty() && !cameFrom.count(goal)) {
    const Node n = todo.front();
    todo.pop();
    for (const auto& [next, side] : Neighbours(maze, n)) {
      if (cameFrom.emplace(next, std::make_pair(n, side)).second) todo.push(next);
    }
  }
  std::map<Cell, std::vector<SidePair>> route;
  if (!cameFrom.count(goal)) return route;
  int leaving = SideDown;  // the goal is left downwards
  for (Node n = goal;;) {
    const auto& [previous, side] = cameFrom[n];
    // The start has no predecessor, so the route counts as entered from the left; elsewhere it
    // entered opposite the side its predecessor left by.
    const int entered = n == start ? SideLeft : OppositeSide(side);
    // Both passages of a crossing share one cell key, so a crossing used twice collects two pairs;
    // entering from the left and leaving right stores {0, 1}.
    route[{n.x, n.y}].push_back({std::min(entered, leaving), std::max(entered, leaving)});
    if (n == start) break;
    leaving = side;
    n = previous;
  }
  return route;
}

int BuildToEnd(quarn& maze) {
  int calls = 1;
  while (maze.Step()) ++calls;
  return calls;
}

void MakeRing(quarn& maze, bool junction) {
  maze.Step();
  const int w = maze.width, h = maze.height;
  for (int x = 1; x < w - 1; ++x) {
    maze.Set(x, 0, 14);
    maze.Set(x, h - 1, 14);
  }
  for (int y = 1; y < h - 1; ++y) {
    maze.Set(0, y, 15);
    maze.Set(w - 1, y, 15);
  }
  maze.Set(0, 0, 9);  // opens right and down
  // 7, 8 and 6 open left-down, right-up and left-up, closing the ring; (0, 0) and the bottom-right
  // corner hold plain corner codes, not start or goal codes.
  maze.Set(w - 1, 0, 7);
  maze.Set(0, h - 1, 8);
  maze.Set(w - 1, h - 1, 6);
  if (junction) {
    maze.Set(2, 0, 11);  // left, right and down
    maze.Set(2, 1, 4);
  }
  // StateDone so that Solve will search the ring.
  maze.state = StateDone;
}
