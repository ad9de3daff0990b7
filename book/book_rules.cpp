// SPDX-License-Identifier: MIT
#include "book/book_rules.h"

#include <algorithm>
#include <cstdint>

#include "model/size_policy.h"
#include "picture/picture_size.h"

// Sizes in inches (6x9in, 8.5x11in) are any paper's own, not names.
const std::vector<NamedPaper> kBookPapers = {
    {"a3", {297, 420}}, {"a4", {210, 297}}, {"a5", {148, 210}},
    {"b4", {257, 364}}, {"b5", {182, 257}}, {"letter", {215.9, 279.4}},
};

// Only these counts are accepted; a request for 3 or 8 mazes a page is refused.
const std::vector<int> kMazesAPage = {1, 2, 4, 6, 9};

std::optional<BookRefusal> CheckPaperSize(double width, double height) {
  // Taking the smaller side catches either side being zero or less.
  if (std::min(width, height) <= 0) {
    return BookRefusal{.setting = BookSetting::Paper, .rule = BookRule::PaperSideNotAboveZero};
  }
  // kLargestPaper is 200 inches at 25.4 mm each.
  if (std::max(width, height) > kLargestPaper) {
    return BookRefusal{
        .setting = BookSetting::Paper, .rule = BookRule::PaperSideTooLong, .limit = kLargestPaper};
  }
  return std::nullopt;
}

std::optional<BookRefusal> CheckMazesAPage(BookSetting setting, int mazes) {
  if (std::find(kMazesAPage.begin(), kMazesAPage.end(), mazes) != kMazesAPage.end()) {
    return std::nullopt;
  }
  return BookRefusal{.setting = setting, .rule = BookRule::NotMazesAPage, .mazes = mazes};
}

std::optional<BookRefusal> CheckMillimetres(BookSetting setting, double millimetres) {
  // Zero passes; only values below it are refused.
  if (millimetres >= 0) return std::nullopt;
  return BookRefusal{.setting = setting, .rule = BookRule::NegativeMillimetres};
}

std::optional<BookRefusal> CheckBookRequest(const BookRequest& request) {
  return CheckBookRequest(request, LargestBookMaze(request));
}

std::optional<BookRefusal> CheckBookRequest(const BookRequest& request, MazeSize largest) {
  const BookSettings& settings = request.settings;
  // The gutter widens the margins across the page: along the paper's width unless every page is
  // landscape, which is also the narrower case when the mazes choose the orientation.
  const bool acrossHeight = settings.orientation == BookOrientation::Landscape;
  struct Side {
    bool height;
    double length;
    double gutter;
  };
  // On A4 portrait with a margin of 10 and a gutter of 5, the width leaves 210 - 20 - 5 = 185 mm
  // and the height 297 - 20 = 277 mm.
  const Side sides[] = {{false, settings.paper.width, acrossHeight ? 0 : settings.gutter},
                        {true, settings.paper.height, acrossHeight ? settings.gutter : 0}};
  for (const Side& side : sides) {
    if (side.length - 2 * settings.margin - side.gutter >= kSmallestPrintable) continue;
    // The gutter is named when it took part on that side, otherwise the margin.
    return BookRefusal{.setting = side.gutter > 0 ? BookSetting::Gutter : BookSetting::Margin,
                       .rule = BookRule::MarginsLeaveTooLittle,
                       .limit = kSmallestPrintable,
                       .margin = settings.margin,
                       .gutter = side.gutter,
                       .length = side.length,
                       .height = side.height};
  }
  // Between its two sizes a progression may hold a maze larger than either.
  if (!MazeSizeAllowed(largest.columns, largest.rows)) {
    // The largest maze is judged, not the first or last, since a progression can peak between
    // them.
    return BookRefusal{.setting = BookSetting::Sizes,
                       .rule = BookRule::TooManyCells,
                       .limit = static_cast<double>(kMaxMazeCells),
                       .size = largest};
  }
  return std::nullopt;
}

std::optional<BookRefusal> CheckBookPictures(MazeSize largest, int tileSize) {
  if (PictureSizeAllowed(largest.columns, largest.rows, tileSize)) return std::nullopt;
  // The limit is in cells: with tiles of 10 pixels it is kMaxPicturePixels / 100.
  return BookRefusal{
      .setting = BookSetting::Sizes,
      .rule = BookRule::PicturesTooLarge,
      .limit = static_cast<double>(kMaxPicturePixels / (int64_t{tileSize} * tileSize)),
      .size = largest,
      .tileSize = tileSize};
}
