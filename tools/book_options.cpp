// SPDX-License-Identifier: MIT
#include "tools/book_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/decimal_text.h"
#include "base/file_name.h"
#include "model/size_policy.h"

namespace {

// PDF pages are at most 200 inches a side.
constexpr double kLargestPaper = 5080;

struct NamedPaper {
  const char* name;  // lower case; names are taken in any case
  PaperSize size;
};
constexpr NamedPaper kPapers[] = {
    {"a4", {210, 297}},         {"a5", {148, 210}},        {"b5", {182, 257}},
    {"letter", {215.9, 279.4}}, {"6x9in", {152.4, 228.6}}, {"8.5x11in", {215.9, 279.4}},
};
const char kOwnPaper[] = "WxHmm";

// A finite decimal number written without an exponent: 15, 12.5, -3.
std::optional<double> DecimalNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A decimal number of millimetres, 0 or more.
std::optional<double> Millimetres(const std::string& text) {
  const std::optional<double> value = DecimalNumber(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// The papers --paper takes, for --help and the messages: "a4, a5, ... or WxHmm", with
// `defaultMark` after the default paper's name.
std::string PaperChoices(const std::string& defaultMark = "") {
  const BookSettings defaults;
  std::string text;
  for (const NamedPaper& paper : kPapers) {
    const bool isDefault =
        paper.size.width == defaults.paper.width && paper.size.height == defaults.paper.height;
    text += std::string(paper.name) + (isDefault ? defaultMark : "") + ", ";
  }
  text.resize(text.size() - 2);
  return text + " or " + kOwnPaper;
}

// WxHmm (in lower case), kept upright; each side must be above 0 and at most the largest page.
UsageError TakeOwnPaper(const std::string& option, const std::string& text,
                        const std::string& asTyped, PaperSize& paper) {
  const std::string choices = option + " is " + PaperChoices() + ", not " + asTyped;
  if (!text.ends_with("mm")) return choices;
  const std::string sides = text.substr(0, text.size() - 2);
  const size_t x = sides.find('x');
  if (x == std::string::npos) return choices;
  const std::optional<double> width = DecimalNumber(sides.substr(0, x));
  const std::optional<double> height = DecimalNumber(sides.substr(x + 1));
  if (!width || !height) return choices;
  if (std::min(*width, *height) <= 0) {
    return option + " needs each side above 0 mm, not " + asTyped;
  }
  if (std::max(*width, *height) > kLargestPaper) {
    return option + " needs each side at most " + DecimalText(kLargestPaper) + " mm, not " + asTyped;
  }
  paper = {std::min(*width, *height), std::max(*width, *height)};
  return std::nullopt;
}

UsageError TakePaper(const char* option, const std::string& value, BookSettings& settings) {
  const std::string name = LowerAscii(value);
  for (const NamedPaper& named : kPapers) {
    if (name == named.name) {
      settings.paper = named.size;
      return std::nullopt;
    }
  }
  return TakeOwnPaper(option, name, value, settings.paper);
}

UsageError TakeOrientation(const char* name, const std::string& value, BookSettings& settings) {
  const std::string lower = LowerAscii(value);
  if (lower == "portrait") {
    settings.orientation = BookOrientation::Portrait;
  } else if (lower == "landscape") {
    settings.orientation = BookOrientation::Landscape;
  } else {
    return std::string(name) + " is portrait or landscape, not " + value;
  }
  return std::nullopt;
}

template <int BookSettings::*field>
UsageError TakeMazesAPage(const char* name, const std::string& value, BookSettings& settings) {
  for (const char* choice : {"1", "2", "4", "6", "9"}) {
    if (value == choice) {
      settings.*field = std::stoi(value);
      return std::nullopt;
    }
  }
  return std::string(name) + " is 1, 2, 4, 6 or 9, not " + value;
}

template <double BookSettings::*field>
UsageError TakeMillimetres(const char* name, const std::string& value, BookSettings& settings) {
  const std::optional<double> taken = Millimetres(value);
  if (!taken) return std::string(name) + " needs millimetres, 0 or more, not " + value;
  settings.*field = *taken;
  return std::nullopt;
}

template <std::string BookSettings::*field>
UsageError TakeText(const char*, const std::string& value, BookSettings& settings) {
  settings.*field = value;
  return std::nullopt;
}

template <bool BookSettings::*field>
UsageError TakeFlag(const char*, const std::string&, BookSettings& settings) {
  settings.*field = true;
  return std::nullopt;
}

// round(from + (to - from) * k / steps) in whole numbers, halves upwards.
int Between(int from, int to, int k, int steps) {
  const int64_t numerator = int64_t{from} * steps + int64_t{to - from} * k;
  return static_cast<int>((2 * numerator + steps) / (2 * int64_t{steps}));
}

}  // namespace

const std::vector<BookOption>& BookOptionTable() {
  static const std::vector<BookOption> table = {
      {.name = "--paper",
       .values = "PAPER",
       .help = "the book's paper, its name in any case: " + PaperChoices(" (default)"),
       .take = TakePaper},
      {.name = "--orientation",
       .values = "portrait|landscape",
       .help = "turn every page this way, the title page too (by default each book is turned for "
               "its mazes)",
       .take = TakeOrientation},
      {.name = "--per-page",
       .values = "N",
       .help = "puzzles a page: 1 (default), 2, 4, 6 or 9",
       .take = TakeMazesAPage<&BookSettings::perPage>},
      {.name = "--answers-per-page",
       .values = "N",
       .help = "answers a page: 1, 2, 4, 6 or 9 (default 4, or 1 for large mazes one to a page)",
       .take = TakeMazesAPage<&BookSettings::answersPerPage>},
      {.name = "--title",
       .values = "TEXT",
       .help = "begin the book with a title page",
       .take = TakeText<&BookSettings::title>},
      {.name = "--author",
       .values = "TEXT",
       .help = "the author named in the PDF",
       .take = TakeText<&BookSettings::author>},
      {.name = "--margin",
       .values = "MM",
       .help = "the book's margins in millimetres (default 15)",
       .take = TakeMillimetres<&BookSettings::margin>},
      {.name = "--two-sided",
       .values = "",
       .help = "for printing on both sides and binding: puzzles and answers begin on a right-hand "
               "page, page numbers on the outer edge",
       .take = TakeFlag<&BookSettings::twoSided>},
      {.name = "--gutter",
       .values = "MM",
       .help = "millimetres added to the inner margin, for the binding (default 0)",
       .take = TakeMillimetres<&BookSettings::gutter>},
      {.name = "--name-line",
       .values = "",
       .help = "a line for the pupil's name and the date on each puzzle page",
       .take = TakeFlag<&BookSettings::nameLine>},
  };
  return table;
}

std::optional<std::string> CheckBookMargins(const BookOptions& book) {
  const BookSettings& settings = book.settings;
  // The gutter widens the margins across the page: along the paper's width unless every page is
  // landscape, which is also the narrower case when the mazes choose the orientation.
  const bool acrossHeight = settings.orientation == BookOrientation::Landscape;
  struct Side {
    const char* name;
    double length;
    double gutter;
  };
  const Side sides[] = {{"width", settings.paper.width, acrossHeight ? 0 : settings.gutter},
                        {"height", settings.paper.height, acrossHeight ? settings.gutter : 0}};
  for (const Side& side : sides) {
    if (side.length - 2 * settings.margin - side.gutter >= kSmallestPrintable) continue;
    const std::string what =
        "margins of " + DecimalText(settings.margin) + " mm" +
        (side.gutter > 0 ? " and a gutter of " + DecimalText(side.gutter) + " mm" : "");
    const std::string change = side.gutter > 0
                                   ? "a smaller --margin or --gutter, or a larger --paper"
                                   : "a smaller --margin or a larger --paper";
    return what + " leave less than " + DecimalText(kSmallestPrintable) + " mm of the paper's " +
           DecimalText(side.length) + " mm " + side.name + ": " + change + " is needed";
  }
  return std::nullopt;
}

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

MazeSize LargestBookMaze(MazeSize first, const std::optional<MazeSize>& last, int count) {
  // A side that shrinks while the other grows may put the most cells in the middle.
  MazeSize largest = BookMazeSize(first, last, 0, count);
  for (int k = 1; last && k < count; ++k) {
    const MazeSize size = BookMazeSize(first, last, k, count);
    if (int64_t{size.columns} * size.rows > int64_t{largest.columns} * largest.rows) largest = size;
  }
  return largest;
}
