// SPDX-License-Identifier: MIT
#include "tools/work_estimate.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/size_policy.h"
#include "tools/translated.h"

namespace {

// Building a maze costs about 0.3 µs a cell, at 10 x 10 as at 100 x 100.
constexpr double kSecondsPerCell = 0.3e-6;
// Painting a page at 300 ppi costs about a quarter of a second for A4's 8.7 million pixels.
constexpr double kSecondsPerPagePixel = 2.8e-8;
constexpr double kPixelsPerMillimetre = 300 / 25.4;
// The skip a user waits for.
constexpr double kLongestSkipSeconds = 60;

double Cells(MazeSize size) {
  return static_cast<double>(SideAsTaken(size.columns)) *
         static_cast<double>(SideAsTaken(size.rows));
}

double FirstCells(const BookRequest& request) {
  return Cells(BookMazeSize(request.firstSize, request.lastSize, 0, request.count));
}

}  // namespace

double SkipSeconds(const BookRequest& request, int passes) {
  return (request.first - 1.0) * FirstCells(request) * kSecondsPerCell * passes;
}

int LargestFirst(const BookRequest& request, int passes) {
  const double skipped = kLongestSkipSeconds / (FirstCells(request) * kSecondsPerCell * passes);
  return static_cast<int>(
      std::min<double>(std::floor(skipped) + 1, std::numeric_limits<int>::max()));
}

double MazesSeconds(const BookRequest& request) {
  return SkipSeconds(request, 1) + request.count * FirstCells(request) * kSecondsPerCell;
}

double BookSeconds(const BookRequest& request) {
  const double count = request.count;
  // A progression's sizes grow evenly: the mean of the first and last cells is near enough.
  const double lastCells =
      Cells(BookMazeSize(request.firstSize, request.lastSize, request.count - 1, request.count));
  const double mazes = 2 * count * (FirstCells(request) + lastCells) / 2 * kSecondsPerCell;
  const BookSettings& settings = request.settings;
  const int answersPerPage = settings.answersPerPage > 0 ? settings.answersPerPage : 4;
  const double pages = std::ceil(count / settings.perPage) + std::ceil(count / answersPerPage);
  const double pagePixels =
      settings.paper.width * kPixelsPerMillimetre * settings.paper.height * kPixelsPerMillimetre;
  return SkipSeconds(request, 2) + mazes + pages * pagePixels * kSecondsPerPagePixel;
}

std::string DurationText(double seconds) {
  struct Unit {
    double seconds;
    const char* text;
  };
  const Unit units[] = {{86400, QT_TRANSLATE_NOOP("estimate", "about %1 days")},
                        {3600, QT_TRANSLATE_NOOP("estimate", "about %1 hours")},
                        {60, QT_TRANSLATE_NOOP("estimate", "about %1 minutes")}};
  for (const Unit& unit : units) {
    if (seconds >= 2 * unit.seconds) {
      return Filled(Tr("estimate", unit.text),
                    {std::to_string(std::llround(std::min(seconds / unit.seconds, 1e15)))});
    }
  }
  return Filled(Tr("estimate", "about %1 seconds"), {std::to_string(std::llround(seconds))});
}
