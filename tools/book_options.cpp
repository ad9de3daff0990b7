// SPDX-License-Identifier: MIT
#include "tools/book_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

#include "base/built_in_designs.h"
#include "base/decimal_text.h"
#include "base/file_name.h"
#include "book/book_font.h"
#include "picture/picture_size.h"

namespace {

// A paper of one's own, its sides in a unit: the unit's name and its millimetres.
struct PaperUnit {
  const char* name;
  double millimetres;
};
constexpr PaperUnit kPaperUnits[] = {{"mm", 1}, {"in", 25.4}};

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

// WxHmm or WxHin (in lower case), decimals allowed, kept upright.
UsageError TakeOwnPaper(const std::string& option, const std::string& text,
                        const std::string& asTyped, PaperSize& paper) {
  const std::string choices = option + " is " + PaperChoices() + ", not " + asTyped;
  const auto unit = std::find_if(std::begin(kPaperUnits), std::end(kPaperUnits),
                                 [&](const PaperUnit& u) { return text.ends_with(u.name); });
  if (unit == std::end(kPaperUnits)) return choices;
  const std::string sides = text.substr(0, text.size() - std::strlen(unit->name));
  const size_t x = sides.find('x');
  if (x == std::string::npos) return choices;
  std::optional<double> width = DecimalNumber(sides.substr(0, x));
  std::optional<double> height = DecimalNumber(sides.substr(x + 1));
  if (!width || !height) return choices;
  *width *= unit->millimetres;
  *height *= unit->millimetres;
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
       .help = "answers a page: 1, 2, 4, 6 or 9 (default 4, fewer for fewer answers, or 1 for "
               "large mazes one to a page)",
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
      {.name = "--kana",
       .values = "",
       .help =
           "the book's own words in hiragana for the lower grades: めいろ, こたえ, なまえ, ひづけ",
       .setting = BookSetting::Kana,
       .take = TakeFlag<&BookSettings::kana>},
  };
  return table;
}

namespace {

// "A, B or C".
std::string Choices(const std::vector<std::string>& choices) {
  std::string text;
  for (size_t i = 0; i < choices.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
  }
  return text;
}

// "1, 2, 4, 6 or 9".
std::string MazesAPageChoices() {
  std::vector<std::string> choices;
  for (const int mazes : kMazesAPage) choices.push_back(std::to_string(mazes));
  return Choices(choices);
}

std::string Points(double points) { return std::to_string(static_cast<int>(points)); }

// Millimetres to as few places (one at least) as keep the figure true beside `limit`: on the
// same side of it, and not 0 when it is not.
std::string Millimetres(double value, double limit) {
  for (int decimals = 1; decimals < 6; ++decimals) {
    const std::string text = FixedDecimalText(value, decimals);
    const double shown = DecimalNumber(text).value_or(value);
    if ((shown < limit) == (value < limit) && (shown != 0) == (value != 0)) return text;
  }
  return DecimalText(value);
}

// What would help, from those that can: "fewer --per-page, a larger --paper or a smaller
// --margin".
std::string Helps(const std::vector<std::string>& choices) {
  std::string text;
  for (size_t i = 0; i < choices.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
  }
  return text;
}

// Room for more: fewer mazes a page where there are more than one, a larger paper, and smaller
// margins where there are any.
std::vector<std::string> MoreRoom(const std::string& option, int mazes, double margin) {
  std::vector<std::string> choices;
  if (mazes > 1) choices.push_back("fewer " + option);
  choices.push_back("a larger --paper");
  if (margin > 0) choices.push_back("a smaller --margin");
  return choices;
}

}  // namespace

std::string InOptionNames(const BookWarning& w) {
  const std::string option = OptionOf(w.setting);
  switch (w.caution) {
    case BookCaution::NarrowCells: {
      std::vector<std::string> choices = MoreRoom(option, w.mazes, w.margin);
      choices.push_back("smaller mazes");
      return "cells print " + Millimetres(w.size, w.limit) + " mm wide, narrower than a " +
             DecimalText(w.limit) + " mm pencil line: " + Helps(choices);
    }
    case BookCaution::PagesTurned:
      return "the pages are turned to landscape for the mazes: " + option +
             " portrait keeps the paper's trim upright";
    case BookCaution::NearTheTrim:
      return "mazes print " +
             (w.size > 0 ? Millimetres(w.size, w.limit) + " mm from" : std::string("up to")) +
             " the paper's edge, where a print shop may cut them: " + option + " " +
             DecimalText(w.limit) + " or more keeps them " + DecimalText(w.limit) + " mm clear";
    case BookCaution::NarrowGutter: {
      // The gutter that would do, rounded up to a tenth of a millimetre.
      const double needed = std::ceil(w.needed * 10 - 1e-9) / 10;
      return "an inner margin of " + Millimetres(w.size, w.limit) + " mm is less than the " +
             FixedDecimalText(w.limit, 1) + " mm print-on-demand binding asks for at " +
             std::to_string(w.pages) + " pages: " + option + " " + DecimalText(needed) + " or more";
    }
  }
  return "";
}

std::string PaperChoices(const std::string& defaultMark) {
  const BookSettings defaults;
  std::vector<std::string> choices;
  for (const NamedPaper& paper : kBookPapers) {
    const bool isDefault =
        paper.size.width == defaults.paper.width && paper.size.height == defaults.paper.height;
    choices.push_back(paper.name + (isDefault ? defaultMark : ""));
  }
  for (const PaperUnit& unit : kPaperUnits) choices.push_back(std::string("WxH") + unit.name);
  return Choices(choices);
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
      return option + " needs each side at most " + DecimalText(r.limit) + " mm, not " + asTyped;
    case BookRule::NotMazesAPage:
      return option + " is " + MazesAPageChoices() + ", not " + asTyped;
    case BookRule::NegativeMillimetres:
      return option + " needs millimetres, 0 or more, not " + asTyped;
    case BookRule::MarginsLeaveTooLittle: {
      const std::string what =
          "margins of " + DecimalText(r.margin) + " mm" +
          (r.gutter > 0 ? " and a gutter of " + DecimalText(r.gutter) + " mm" : "");
      // Only what is there can be made smaller.
      const std::string smaller = r.margin > 0 && r.gutter > 0
                                      ? "a smaller --margin or --gutter, or "
                                  : r.margin > 0 ? "a smaller --margin or "
                                  : r.gutter > 0 ? "a smaller --gutter or "
                                                 : "";
      const std::string change = smaller + "a larger --paper";
      return what + " leave less than " + DecimalText(r.limit) + " mm of the paper's " +
             DecimalText(r.length) + " mm " + (r.height ? "height" : "width") + ": " + change +
             " is needed";
    }
    case BookRule::TooManyCells:
      return std::to_string(r.size.columns) + " x " + std::to_string(r.size.rows) +
             " cells is too large: a maze has at most " +
             std::to_string(static_cast<long long>(r.limit)) + " cells";
    case BookRule::PicturesTooLarge: {
      // The largest tiles that would do, among the built-in designs.
      const BuiltInDesign* fits = nullptr;
      for (const BuiltInDesign& design : kBuiltInDesigns) {
        if (PictureSizeAllowed(r.size.columns, r.size.rows, design.tileSize)) fits = &design;
      }
      const std::string smaller = fits && fits->tileSize < r.tileSize
                                      ? std::string("--design ") + fits->resource + " (" +
                                            std::to_string(fits->tileSize) +
                                            "-pixel tiles) or smaller mazes"
                                      : "smaller mazes";
      return std::to_string(r.size.columns) + " x " + std::to_string(r.size.rows) +
             " cells is too large for a book in " + asTyped + ": its " +
             std::to_string(r.tileSize) + "-pixel tiles make pictures of at most " +
             std::to_string(static_cast<long long>(r.limit)) + " cells (" +
             std::to_string(kMaxPicturePixels) + " pixels); " + smaller + " would do";
    }
    case BookRule::FontMissing:
      return std::string("the font ") + kBookFontName +
             " is not installed (Debian package fonts-ipafont-gothic)";
    case BookRule::TextNotShown:
      return option + ": cannot show " + r.characters;
    case BookRule::TextOnlySpaces:
      return option + " is only spaces: give it some text, or leave it out";
    case BookRule::TitleDoesNotFit:
      return option + " does not fit on its page" + smallest +
             ": a shorter title or a larger --paper";
    case BookRule::MazesTooSmall: {
      const std::string mazes = r.setting == BookSetting::AnswersPerPage ? "answers" : "puzzles";
      return "the " + mazes + ", " + std::to_string(r.mazes) + " a page, would print " +
             Millimetres(r.length, r.limit) + " mm across, less than " + DecimalText(r.limit) +
             " mm: " + Helps(MoreRoom(option, r.mazes, r.margin));
    }
    case BookRule::HeadingsDoNotFit:
      return "the headings of " + std::to_string(r.mazes) +
             (r.setting == BookSetting::PerPage ? " puzzles" : " answers") +
             " a page do not fit their place" + smallest + ": " +
             Helps(MoreRoom(option, r.mazes, r.margin));
    case BookRule::PageTextDoesNotFit:
      return "the page's text does not fit" + smallest + ": " + Helps(MoreRoom("", 1, r.margin));
  }
  return "";
}
