// SPDX-License-Identifier: MIT
#include "tools/book_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "model/size_policy.h"

namespace {

// PDF pages are at most 200 inches a side.
constexpr double kLargestPaper = 5080;

struct NamedPaper {
  const char* name;
  PaperSize size;
};
constexpr NamedPaper kPapers[] = {
    {"a4", {210, 297}},         {"a5", {148, 210}},        {"b5", {182, 257}},
    {"letter", {215.9, 279.4}}, {"6x9in", {152.4, 228.6}}, {"8.5x11in", {215.9, 279.4}},
};

// A decimal number of millimetres, 0 or more.
std::optional<double> Millimetres(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0) {
    return std::nullopt;
  }
  return value;
}

// WxHmm, each side more than 0 and at most the largest page.
std::optional<PaperSize> OwnPaper(const std::string& text) {
  if (text.size() < 3 || text.compare(text.size() - 2, 2, "mm") != 0) return std::nullopt;
  const std::string sizes = text.substr(0, text.size() - 2);
  const size_t x = sizes.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::optional<double> width = Millimetres(sizes.substr(0, x));
  const std::optional<double> height = Millimetres(sizes.substr(x + 1));
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  if (std::max(*width, *height) > kLargestPaper) return std::nullopt;
  return PaperSize{std::min(*width, *height), std::max(*width, *height)};
}

std::optional<int> MazesAPage(const std::string& text) {
  for (const char* n : {"1", "2", "4", "6"}) {
    if (text == n) return std::stoi(text);
  }
  return std::nullopt;
}

// The shortest decimal that reads back as the same number: 15, 12.5.
std::string Decimal(double value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

// round(from + (to - from) * k / steps) in whole numbers, halves upwards.
int Between(int from, int to, int k, int steps) {
  const int64_t numerator = int64_t{from} * steps + int64_t{to - from} * k;
  return static_cast<int>((2 * numerator + steps) / (2 * int64_t{steps}));
}

const char kPaperChoices[] = "a4, a5, b5, letter, 6x9in, 8.5x11in or WxHmm";

}  // namespace

std::optional<std::string> ParseBookOption(const std::string& name, const std::string& value,
                                           BookOptions& book) {
  BookSettings& settings = book.settings;
  if (name == "--paper") {
    for (const NamedPaper& paper : kPapers) {
      if (value == paper.name) {
        settings.paper = paper.size;
        return std::nullopt;
      }
    }
    const std::optional<PaperSize> own = OwnPaper(value);
    if (!own) return "--paper is " + std::string(kPaperChoices) + ", not " + value;
    settings.paper = *own;
  } else if (name == "--per-page" || name == "--answers-per-page") {
    const std::optional<int> n = MazesAPage(value);
    if (!n) return name + " is 1, 2, 4 or 6, not " + value;
    (name == "--per-page" ? settings.perPage : settings.answersPerPage) = *n;
  } else if (name == "--margin") {
    const std::optional<double> margin = Millimetres(value);
    if (!margin) return "--margin needs millimetres, 0 or more, not " + value;
    settings.margin = *margin;
  } else {
    settings.title = value;
  }
  return std::nullopt;
}

std::optional<std::string> CheckBookMargins(const BookOptions& book) {
  const BookSettings& settings = book.settings;
  if (settings.paper.width - 2 * settings.margin >= kSmallestPrintable) return std::nullopt;
  return "margins of " + Decimal(settings.margin) + " mm leave less than " +
         Decimal(kSmallestPrintable) + " mm of the paper's width";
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
