// SPDX-License-Identifier: MIT
// The status bar's words for a walk: steps, time, and the result at the goal.
#include "model/walk_text.h"

#include "model/walk.h"

std::string ClockText(int64_t milliseconds) {
  const int64_t seconds = milliseconds / 1000;
  const std::string ss = std::to_string(seconds % 60);
  return std::to_string(seconds / 60) + ":" + (ss.size() < 2 ? "0" : "") + ss;
}

namespace {

// A best's time, and its steps when they are fewer than `steps` (-1: time only).
std::string BestText(const char* label, const WalkRecords::Best& best, int64_t steps) {
  return std::string("　") + label + " " + ClockText(best.milliseconds) +
         (steps >= 0 && best.steps < steps ? "・" + std::to_string(best.steps) + "歩" : "");
}

}  // namespace

std::string WalkStatusText(const MazeWalk& walk, int64_t now, const WalkRecords::AtGoal* bests) {
  if (!walk.Started()) return "";
  const std::string time = "時間 " + ClockText(walk.Elapsed(now));
  if (!walk.Finished()) return "歩数 " + std::to_string(walk.Steps()) + "　" + time;
  std::string text = "ゴール！ 歩数 " + std::to_string(walk.GoalSteps()) + "（最短 " +
                     std::to_string(walk.RouteLength()) + "）　" + time;
  return bests ? text + BestsText(*bests, walk.GoalSteps()) : text;
}

std::string BestsText(const WalkRecords::AtGoal& bests, int64_t steps) {
  if (bests.answerShown) return "　解答つき";
  std::string text;
  if (bests.maze.finishes > 1) text += BestText("ベスト", bests.maze, steps);
  // Steps compare within one maze only: the kind's mazes differ in length.
  if (bests.otherMazes) text += BestText("同じ大きさのベスト", bests.kind, -1);
  return text;
}
