// SPDX-License-Identifier: MIT
#include "tools/book_options.h"

#include <charconv>
#include <cmath>

#include "base/decimal_text.h"
#include "base/file_name.h"
#include "book/book_font.h"

namespace {

const char kOwnPaper[] = "WxHmm";

// A finite decimal number written without an exponent: 15, 12.5, -3.
std::optional<double> DecimalNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A refusal of the row's value, in its words.
UsageError Refused(const std::optional<BookRefusal>& refusal, const std::string& asTyped) {
  if (!refusal) return std::nullopt;
  return InOptionNames(*refusal, asTyped);
}

// WxHmm (in lower case), kept upright.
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
  if (UsageError error = Refused(CheckPaperSize(*width, *height), asTyped)) return error;
  paper = {std::min(*width, *height), std::max(*width, *height)};
  return std::nullopt;
}

UsageError TakePaper(const BookOption& row, const std::string& value, BookSettings& settings) {
  const std::string name = LowerAscii(value);
  for (const NamedPaper& named : kBookPapers) {
    if (name == named.name) {
      settings.paper = named.size;
      return std::nullopt;
    }
  }
  return TakeOwnPaper(row.name, name, value, settings.paper);
}

UsageError TakeOrientation(const BookOption& row, const std::string& value,
                           BookSettings& settings) {
  const std::string lower = LowerAscii(value);
  if (lower == "portrait") {
    settings.orientation = BookOrientation::Portrait;
  } else if (lower == "landscape") {
    settings.orientation = BookOrientation::Landscape;
  } else {
    return std::string(row.name) + " is portrait or landscape, not " + value;
  }
  return std::nullopt;
}

// One of the choices as written ("04" is not 4).
template <int BookSettings::*field>
UsageError TakeMazesAPage(const BookOption& row, const std::string& value, BookSettings& settings) {
  int mazes = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), mazes);
  if (ec != std::errc() || end != value.data() + value.size() || value != std::to_string(mazes)) {
    mazes = 0;  // none of the choices
  }
  if (UsageError error = Refused(CheckMazesAPage(row.setting, mazes), value)) return error;
  settings.*field = mazes;
  return std::nullopt;
}

template <double BookSettings::*field>
UsageError TakeMillimetres(const BookOption& row, const std::string& value,
                           BookSettings& settings) {
  const std::optional<double> taken = DecimalNumber(value);
  const std::optional<BookRefusal> refusal =
      taken ? CheckMillimetres(row.setting, *taken)
            : BookRefusal{.setting = row.setting, .rule = BookRule::NegativeMillimetres};
  if (UsageError error = Refused(refusal, value)) return error;
  settings.*field = *taken;
  return std::nullopt;
}

template <std::string BookSettings::*field>
UsageError TakeText(const BookOption&, const std::string& value, BookSettings& settings) {
  settings.*field = value;
  return std::nullopt;
}

template <bool BookSettings::*field>
UsageError TakeFlag(const BookOption&, const std::string&, BookSettings& settings) {
  settings.*field = true;
  return std::nullopt;
}

}  // namespace

const std::vector<BookOption>& BookOptionTable() {
  static const std::vector<BookOption> table = {
      {.name = "--paper",
       .values = "PAPER",
       .help = "the book's paper, its name in any case: " + PaperChoices(" (default)"),
       .setting = BookSetting::Paper,
       .take = TakePaper},
      {.name = "--orientation",
       .values = "portrait|landscape",
       .help = "turn every page this way, the title page too (by default each book is turned for "
               "its mazes)",
       .setting = BookSetting::Orientation,
       .take = TakeOrientation},
      {.name = "--per-page",
       .values = "N",
       .help = "puzzles a page: 1 (default), 2, 4, 6 or 9",
       .setting = BookSetting::PerPage,
       .take = TakeMazesAPage<&BookSettings::perPage>},
      {.name = "--answers-per-page",
       .values = "N",
       .help = "answers a page: 1, 2, 4, 6 or 9 (default 4, or 1 for large mazes one to a page)",
       .setting = BookSetting::AnswersPerPage,
       .take = TakeMazesAPage<&BookSettings::answersPerPage>},
      {.name = "--title",
       .values = "TEXT",
       .help = "begin the book with a title page",
       .setting = BookSetting::Title,
       .take = TakeText<&BookSettings::title>},
      {.name = "--author",
       .values = "TEXT",
       .help = "the author named in the PDF",
       .setting = BookSetting::Author,
       .take = TakeText<&BookSettings::author>},
      {.name = "--margin",
       .values = "MM",
       .help = "the book's margins in millimetres (default 15)",
       .setting = BookSetting::Margin,
       .take = TakeMillimetres<&BookSettings::margin>},
      {.name = "--two-sided",
       .values = "",
       .help = "for printing on both sides and binding: puzzles and answers begin on a right-hand "
               "page, page numbers on the outer edge",
       .setting = BookSetting::TwoSided,
       .take = TakeFlag<&BookSettings::twoSided>},
      {.name = "--gutter",
       .values = "MM",
       .help = "millimetres added to the inner margin, for the binding (default 0)",
       .setting = BookSetting::Gutter,
       .take = TakeMillimetres<&BookSettings::gutter>},
      {.name = "--name-line",
       .values = "",
       .help = "a line for the pupil's name and the date on each puzzle page",
       .setting = BookSetting::NameLine,
       .take = TakeFlag<&BookSettings::nameLine>},
  };
  return table;
}

namespace {

// "1, 2, 4, 6 or 9".
std::string MazesAPageChoices() {
  std::string text;
  for (size_t i = 0; i < kMazesAPage.size(); ++i) {
    text += (i == 0                        ? ""
             : i + 1 == kMazesAPage.size() ? " or "
                                           : ", ") +
            std::to_string(kMazesAPage[i]);
  }
  return text;
}

std::string Points(double points) { return std::to_string(static_cast<int>(points)); }

// Millimetres as a person writes them: to a hundredth, no trailing zeros, no exponent
// (1e-25 is "0") and no sign on zero.
std::string Millimetres(double mm) {
  std::string text = FixedDecimalText(mm, 2);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace

std::string PaperChoices(const std::string& defaultMark) {
  const BookSettings defaults;
  std::string text;
  for (const NamedPaper& paper : kBookPapers) {
    const bool isDefault =
        paper.size.width == defaults.paper.width && paper.size.height == defaults.paper.height;
    text += std::string(paper.name) + (isDefault ? defaultMark : "") + ", ";
  }
  text.resize(text.size() - 2);
  return text + " or " + kOwnPaper;
}

std::string OptionOf(BookSetting setting) {
  for (const BookOption& row : BookOptionTable()) {
    if (row.setting == setting) return row.name;
  }
  return "";
}

std::string InOptionNames(const BookRefusal& r, const std::string& asTyped) {
  const std::string option = OptionOf(r.setting);
  const std::string smallest = " even at " + Points(r.limit) + " pt";
  switch (r.rule) {
    case BookRule::PaperSideNotAboveZero:
      return option + " needs each side above 0 mm, not " + asTyped;
    case BookRule::PaperSideTooLong:
      return option + " needs each side at most " + Millimetres(r.limit) + " mm, not " + asTyped;
    case BookRule::NotMazesAPage:
      return option + " is " + MazesAPageChoices() + ", not " + asTyped;
    case BookRule::NegativeMillimetres:
      return option + " needs millimetres, 0 or more, not " + asTyped;
    case BookRule::MarginsLeaveTooLittle: {
      const std::string what =
          "margins of " + Millimetres(r.margin) + " mm" +
          (r.gutter > 0 ? " and a gutter of " + Millimetres(r.gutter) + " mm" : "");
      // Only what can still be made smaller, as shown, is advised.
      const bool margin = Millimetres(r.margin) != "0", gutter = r.gutter > 0;
      const std::string change = margin && gutter
                                     ? "a smaller --margin or --gutter, or a larger --paper"
                                 : margin ? "a smaller --margin or a larger --paper"
                                 : gutter ? "a smaller --gutter or a larger --paper"
                                          : "a larger --paper";
      return what + " leave less than " + Millimetres(r.limit) + " mm of the paper's " +
             Millimetres(r.length) + " mm " + (r.height ? "height" : "width") + ": " + change +
             " is needed";
    }
    case BookRule::TooManyCells:
      return std::to_string(r.size.columns) + " x " + std::to_string(r.size.rows) +
             " cells is too large: a maze has at most " +
             std::to_string(static_cast<long long>(r.limit)) + " cells";
    case BookRule::FontMissing:
      return std::string("the font ") + kBookFontName +
             " is not installed (Debian package fonts-ipafont-gothic)";
    case BookRule::TitleNotShown:
      return option + ": the font " + kBookFontName + " cannot show " + r.characters;
    case BookRule::TitleDoesNotFit:
      return option + " does not fit on its page" + smallest +
             ": a shorter title or a larger --paper";
    case BookRule::NoRoomBelowHeadings:
      return option + " " + std::to_string(r.mazes) +
             " leaves no room for the mazes below their headings: fewer " + option +
             ", a larger --paper or a smaller --margin";
    case BookRule::HeadingsDoNotFit:
      return "the headings of " + std::to_string(r.mazes) +
             (r.setting == BookSetting::PerPage ? " puzzles" : " answers") +
             " a page do not fit their place" + smallest + ": fewer " + option +
             ", a larger --paper or a smaller --margin";
    case BookRule::PageTextDoesNotFit:
      return "the page's text does not fit" + smallest + ": a larger --paper or a smaller --margin";
  }
  return "";
}
