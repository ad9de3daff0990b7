// SPDX-License-Identifier: MIT
#include "book/book_request.h"

#include <cstdint>
#include <memory>

#include "model/new_maze.h"
#include "model/quarn.h"
#include "model/random_source.h"
#include "model/size_policy.h"

namespace {

// round(from + (to - from) * k / steps) in whole numbers, halves upwards.
int Between(int from, int to, int k, int steps) {
  const int64_t numerator = int64_t{from} * steps + int64_t{to - from} * k;
  return static_cast<int>((2 * numerator + steps) / (2 * int64_t{steps}));
}

// Whether maze k begins again from the start state: the first, and each of a new size.
// A progression's sizes come in runs (each side grows or shrinks evenly), so no size comes back
// once left.
bool BeginsAgain(const BookRequest& request, int k) {
  if (k == 0) return true;
  const MazeSize before = BookMazeSize(request, k - 1);
  const MazeSize size = BookMazeSize(request, k);
  return before.columns != size.columns || before.rows != size.rows;
}

}  // namespace

MazeSize BookMazeSize(MazeSize first, const std::optional<MazeSize>& last, int k, int count) {
  const auto taken = [](MazeSize size) {
    return MazeSize{static_cast<int>(SideAsTaken(size.columns)),
                    static_cast<int>(SideAsTaken(size.rows))};
  };
  const MazeSize from = taken(first);
  if (!last || count < 2) return from;
  const MazeSize to = taken(*last);
  return {Between(from.columns, to.columns, k, count - 1),
          Between(from.rows, to.rows, k, count - 1)};
}

MazeSize BookMazeSize(const BookRequest& request, int k) {
  return BookMazeSize(request.firstSize, request.lastSize, k, request.count);
}

MazeSize LargestBookMaze(MazeSize first, const std::optional<MazeSize>& last, int count) {
  // A side that shrinks while the other grows may put the most cells in the middle.
  MazeSize largest = BookMazeSize(first, last, 0, count);
  for (int k = 1; last && k < count; ++k) {
    const MazeSize size = BookMazeSize(first, last, k, count);
    if (int64_t{size.columns} * size.rows > int64_t{largest.columns} * largest.rows) largest = size;
  }
  return largest;
}

MazeSize LargestBookMaze(const BookRequest& request) {
  return LargestBookMaze(request.firstSize, request.lastSize, request.count);
}

void ForEachBookMaze(const BookRequest& request,
                     const std::function<bool(int k, quarn& maze)>& use) {
  std::unique_ptr<quarn> maze;
  for (int k = 0; k < request.count; ++k) {
    if (BeginsAgain(request, k)) {
      const MazeSize size = BookMazeSize(request, k);
      maze.reset();  // the last grid is given up before the next is made
      maze = std::make_unique<quarn>(size.columns, size.rows);
      ResetRandomSource();
      for (int before = 1; before < request.first + k; ++before) BuildNewMaze(*maze);
    }
    BuildNewMaze(*maze);  // on a grid kept from the last maze, as the New command does
    if (!use(k, *maze)) return;
  }
}

double CellsBuiltUnseen(const BookRequest& request) {
  double cells = 0;
  for (int k = 0; k < request.count; ++k) {
    if (!BeginsAgain(request, k)) continue;
    const MazeSize size = BookMazeSize(request, k);
    cells += (request.first + k - 1.0) * size.columns * size.rows;
  }
  return cells;
}
