// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "picture/maze_codes.h"

class BookPlan;

// A book's mazes as codes, puzzles and their solved answers, k from 0, so that any page can be
// painted after they are built. Building runs off the GUI thread: it reports its progress and
// stops when asked to.

// Mazes built so far out of all.
using BookProgress = std::function<void(int built, int all)>;

class BookMazes {
 public:
  // Builds every maze of the plan; nothing when `cancel` was set before the end. Shows each
  // size warning of the model once. Throws EOutOfMemory.
  static std::unique_ptr<BookMazes> Build(const BookPlan& plan, const BookProgress& progress,
                                          const std::atomic<bool>& cancel);

  // Holds no maze yet (for a writer that builds a page's mazes at a time).
  BookMazes() = default;

  const MazeCodes& Puzzle(int k) const { return *puzzles_.at(static_cast<size_t>(k)); }
  const MazeCodes& Answer(int k) const { return *answers_.at(static_cast<size_t>(k)); }
  bool HasPuzzle(int k) const { return Has(puzzles_, k); }
  bool HasAnswer(int k) const { return Has(answers_, k); }

  void SetPuzzle(int k, MazeCodes codes) { Set(puzzles_, k, std::move(codes)); }
  void SetAnswer(int k, MazeCodes codes) { Set(answers_, k, std::move(codes)); }
  void Forget() { puzzles_.clear(), answers_.clear(); }

 private:
  using Kept = std::vector<std::unique_ptr<MazeCodes>>;
  static bool Has(const Kept& kept, int k) {
    return k >= 0 && static_cast<size_t>(k) < kept.size() && kept[static_cast<size_t>(k)];
  }
  static void Set(Kept& kept, int k, MazeCodes codes);
  Kept puzzles_;
  Kept answers_;
};
