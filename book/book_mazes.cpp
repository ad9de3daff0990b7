// SPDX-License-Identifier: MIT
#include "book/book_mazes.h"

#include "book/book_plan.h"
#include "book/book_request.h"
#include "book/messages_once.h"
#include "model/quarn.h"

std::unique_ptr<BookMazes> BookMazes::Build(const BookPlan& plan, const BookProgress& progress,
                                            const std::atomic<bool>& cancel) {
  auto mazes = std::make_unique<BookMazes>();
  const int count = plan.contents.count;
  MessagesOnce warnings;
  // Solving marks the route in place: the puzzle is kept before.
  ForEachBookMaze(plan.request, [&](int k, quarn& maze) {
    if (cancel) return false;
    mazes->SetPuzzle(k, MazeCodes(maze));
    maze.Solve();
    mazes->SetAnswer(k, MazeCodes(maze));
    // After maze k the report is k + 1 built of the plan's count, so the first maze reports 1 and
    // the last reports count.
    if (progress) progress(k + 1, count);
    return true;
  });
  // Cancel is checked again after the walk, so a request set while the last maze was being solved
  // still returns nothing rather than a full set.
  if (cancel) return nullptr;
  return mazes;
}

void BookMazes::Set(Kept& kept, int k, MazeCodes codes) {
  // The vector grows to reach k, so mazes may arrive in any order; slots passed over stay empty,
  // which Has reports as absent.
  if (static_cast<size_t>(k) >= kept.size()) kept.resize(static_cast<size_t>(k) + 1);
  kept[static_cast<size_t>(k)] = std::make_unique<MazeCodes>(std::move(codes));
}
