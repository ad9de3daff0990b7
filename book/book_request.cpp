// SPDX-License-Identifier: MIT
#include "book/book_request.h"

#include <cstdint>
#include <functional>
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

// Calls run(size, k) for the first maze k of each run of one size, in order. Each side moves
// evenly from the first size to the last, so a size is one run of ks: the run's end is found by
// halving, and a book of two billion mazes takes as many steps as it has sizes, not mazes.
void ForEachSizeRun(MazeSize first, const std::optional<MazeSize>& last, int count,
                    const std::function<void(MazeSize size, int k)>& run) {
  for (int k = 0; k < count;) {
    const MazeSize size = BookMazeSize(first, last, k, count);
    run(size, k);
    int same = k;  // the last k known to have this size
    int other = count;  // the first k known not to, or the end
    while (other - same > 1) {
      const int middle = same + (other - same) / 2;
      const MazeSize at = BookMazeSize(first, last, middle, count);
      (at.columns == size.columns && at.rows == size.rows ? same : other) = middle;
    }
    k = other;
  }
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
  ForEachSizeRun(first, last, count, [&](MazeSize size, int) {
    if (int64_t{size.columns} * size.rows > int64_t{largest.columns} * largest.rows) largest = size;
  });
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
  ForEachSizeRun(request.firstSize, request.lastSize, request.count, [&](MazeSize size, int k) {
    cells += (request.first + k - 1.0) * size.columns * size.rows;
  });
  return cells;
}
