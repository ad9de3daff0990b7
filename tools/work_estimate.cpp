// SPDX-License-Identifier: MIT
#include "tools/work_estimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/built_in_designs.h"
#include "toolkit/translated.h"

namespace {

// Measured on a machine of two cores, rounded: building a maze costs about 0.3 µs a cell, at
// 10 x 10 as at 100 x 100.
constexpr double kSecondsPerCell = 0.3e-6;
// A page at 300 ppi costs about a quarter of a second for A4's 8.7 million pixels, a tenth of
// that with a two-colour design; each picture about 0.14 s more for every million of its own
// pixels, before it is enlarged.
constexpr double kSecondsPerPagePixel = 2.8e-8;
constexpr double kSecondsPerPicturePixel = 0.14e-6;
constexpr double kTwoColourShare = 0.1;
constexpr double kPixelsPerMillimetre = 300 / 25.4;
// The skip a user waits for.
constexpr double kLongestSkipSeconds = 60;

// A book's sizes come as the grid takes them (BookMazeSize).
double Cells(MazeSize size) { return static_cast<double>(size.columns) * size.rows; }

double FirstCells(const BookRequest& request) { return Cells(BookMazeSize(request, 0)); }

// A progression's sizes grow evenly: the mean of the first and the last cells is near enough.
double MeanCells(const BookRequest& request) {
  return (FirstCells(request) + Cells(BookMazeSize(request, request.count - 1))) / 2;
}

}  // namespace

BookDrawing DrawingOf(const std::string& design) {
  const BuiltInDesign* builtIn = FindBuiltInDesign(design);
  return builtIn ? BookDrawing{builtIn->tileSize, builtIn->bitsPerPixel == 1}
                 : BookDrawing{2, true};
}

double SkipSeconds(const BookRequest& request, int passes) {
  return CellsBuiltUnseen(request) * kSecondsPerCell * passes;
}

int LargestFirst(const BookRequest& request, int passes) {
  // The cells skipped grow by the same step with each first: a progression skips before each
  // of its sizes.
  BookRequest from = request;
  from.first = 1;
  const double unavoidable = CellsBuiltUnseen(from);
  from.first = 2;
  const double step = CellsBuiltUnseen(from) - unavoidable;
  const double cells = kLongestSkipSeconds / (kSecondsPerCell * passes) - unavoidable;
  const double skipped = std::max(0.0, cells / step);
  return static_cast<int>(
      std::min<double>(std::floor(skipped) + 1, std::numeric_limits<int>::max()));
}

double MazesSeconds(const BookRequest& request) {
  return SkipSeconds(request, 1) + request.count * FirstCells(request) * kSecondsPerCell;
}

double BookSeconds(const BookRequest& request, const BookDrawing& drawing) {
  const double count = request.count;
  const BookSettings& settings = request.settings;
  const int passes = settings.noAnswers ? 1 : 2;  // the answers build the mazes again
  const double share = drawing.twoColours ? kTwoColourShare : 1;
  const double mazes = passes * count * MeanCells(request) * kSecondsPerCell;
  const double pictures = passes * count * MeanCells(request) * drawing.tileSize *
                          drawing.tileSize * kSecondsPerPicturePixel * share;
  const int answersPerPage = settings.answersPerPage > 0 ? settings.answersPerPage : 4;
  const double pages = std::ceil(count / settings.perPage) +
                       (settings.noAnswers ? 0 : std::ceil(count / answersPerPage));
  const double pagePixels =
      settings.paper.width * kPixelsPerMillimetre * settings.paper.height * kPixelsPerMillimetre;
  return SkipSeconds(request, passes) + mazes + pictures +
         pages * pagePixels * kSecondsPerPagePixel * share;
}

std::string DurationText(double seconds) {
  struct Unit {
    double seconds;
    const char* text;
  };
  const Unit units[] = {{86400, TrNoop("estimate", "about %1 days")},
                        {3600, TrNoop("estimate", "about %1 hours")},
                        {60, TrNoop("estimate", "about %1 minutes")}};
  for (const Unit& unit : units) {
    if (seconds >= 2 * unit.seconds) {
      return Filled(Tr("estimate", unit.text),
                    {std::to_string(std::llround(std::min(seconds / unit.seconds, 1e15)))});
    }
  }
  return Filled(Tr("estimate", "about %1 seconds"), {std::to_string(std::llround(seconds))});
}
