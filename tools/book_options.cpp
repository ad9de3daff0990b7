// SPDX-License-Identifier: MIT
#include "tools/book_options.h"

#include <charconv>
#include <cmath>

#include "base/decimal_text.h"
#include "base/file_name.h"
#include "book/book_font.h"
#include "toolkit/translated.h"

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
  const std::string choices =
      Filled(Tr("book", "%1 is %2, not %3"), {option, PaperChoices(), asTyped});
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
    return Filled(Tr("book", "%1 is portrait or landscape, not %2"), {row.name, value});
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
       .help = Filled(Tr("help", "the book's paper, its name in any case: %1"),
                      {PaperChoices(Tr("help", " (default)"))}),
       .setting = BookSetting::Paper,
       .take = TakePaper},
      {.name = "--orientation",
       .values = "portrait|landscape",
       .help = Tr("help",
                  "turn every page this way, the title page too (by default each book is turned "
                  "for its mazes)"),
       .setting = BookSetting::Orientation,
       .take = TakeOrientation},
      {.name = "--per-page",
       .values = "N",
       .help = Tr("help", "puzzles a page: 1 (default), 2, 4, 6 or 9"),
       .setting = BookSetting::PerPage,
       .take = TakeMazesAPage<&BookSettings::perPage>},
      {.name = "--answers-per-page",
       .values = "N",
       .help =
           Tr("help",
              "answers a page: 1, 2, 4, 6 or 9 (default 4, or 1 for large mazes one to a page)"),
       .setting = BookSetting::AnswersPerPage,
       .take = TakeMazesAPage<&BookSettings::answersPerPage>},
      {.name = "--title",
       .values = "TEXT",
       .help = Tr("help", "begin the book with a title page"),
       .setting = BookSetting::Title,
       .take = TakeText<&BookSettings::title>},
      {.name = "--author",
       .values = "TEXT",
       .help = Tr("help", "the author named in the PDF"),
       .setting = BookSetting::Author,
       .take = TakeText<&BookSettings::author>},
      {.name = "--margin",
       .values = "MM",
       .help = Tr("help", "the book's margins in millimetres (default 15)"),
       .setting = BookSetting::Margin,
       .take = TakeMillimetres<&BookSettings::margin>},
      {.name = "--two-sided",
       .values = "",
       .help = Tr("help",
                  "for printing on both sides and binding: puzzles and answers begin on a "
                  "right-hand page, page numbers on the outer edge"),
       .setting = BookSetting::TwoSided,
       .take = TakeFlag<&BookSettings::twoSided>},
      {.name = "--gutter",
       .values = "MM",
       .help = Tr("help", "millimetres added to the inner margin, for the binding (default 0)"),
       .setting = BookSetting::Gutter,
       .take = TakeMillimetres<&BookSettings::gutter>},
      {.name = "--name-line",
       .values = "",
       .help = Tr("help", "a line for the pupil's name and the date on each puzzle page"),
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
             : i + 1 == kMazesAPage.size() ? Tr("options", " or ")
                                           : Tr("options", ", ")) +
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
    text += std::string(paper.name) + (isDefault ? defaultMark : "") + Tr("options", ", ");
  }
  text.resize(text.size() - Tr("options", ", ").size());
  return text + Tr("options", " or ") + kOwnPaper;
}

std::string OptionOf(BookSetting setting) {
  for (const BookOption& row : BookOptionTable()) {
    if (row.setting == setting) return row.name;
  }
  return "";
}

std::string InOptionNames(const BookRefusal& r, const std::string& asTyped) {
  const std::string option = OptionOf(r.setting);
  const std::string smallest = Filled(Tr("book", " even at %1 pt"), {Points(r.limit)});
  switch (r.rule) {
    case BookRule::PaperSideNotAboveZero:
      return Filled(Tr("book", "%1 needs each side above 0 mm, not %2"), {option, asTyped});
    case BookRule::PaperSideTooLong:
      return Filled(Tr("book", "%1 needs each side at most %2 mm, not %3"),
                    {option, Millimetres(r.limit), asTyped});
    case BookRule::NotMazesAPage:
      return Filled(Tr("book", "%1 is %2, not %3"), {option, MazesAPageChoices(), asTyped});
    case BookRule::NegativeMillimetres:
      return Filled(Tr("book", "%1 needs millimetres, 0 or more, not %2"), {option, asTyped});
    case BookRule::MarginsLeaveTooLittle: {
      const std::string what =
          r.gutter > 0 ? Filled(Tr("book", "margins of %1 mm and a gutter of %2 mm"),
                                {Millimetres(r.margin), Millimetres(r.gutter)})
                       : Filled(Tr("book", "margins of %1 mm"), {Millimetres(r.margin)});
      // Only what can still be made smaller, as shown, is advised.
      const bool margin = Millimetres(r.margin) != "0", gutter = r.gutter > 0;
      const std::string change =
          margin && gutter ? Tr("book", "a smaller --margin or --gutter, or a larger --paper")
          : margin         ? Tr("book", "a smaller --margin or a larger --paper")
          : gutter         ? Tr("book", "a smaller --gutter or a larger --paper")
                           : Tr("book", "a larger --paper");
      return Filled(r.height ? Tr("book",
                                  "%1 leave less than %2 mm of the paper's %3 mm height: "
                                  "%4 is needed")
                             : Tr("book",
                                  "%1 leave less than %2 mm of the paper's %3 mm width: "
                                  "%4 is needed"),
                    {what, Millimetres(r.limit), Millimetres(r.length), change});
    }
    case BookRule::TooManyCells:
      return Filled(Tr("options", "%1 x %2 cells is too large: a maze has at most %3 cells"),
                    {std::to_string(r.size.columns), std::to_string(r.size.rows),
                     std::to_string(static_cast<long long>(r.limit))});
    case BookRule::FontMissing:
      return Filled(
          Tr("book", "the font %1 is not installed (Debian package fonts-ipafont-gothic)"),
          {kBookFontName});
    case BookRule::TitleNotShown:
      return Filled(Tr("book", "%1: the font %2 cannot show %3"),
                    {option, kBookFontName, r.characters});
    case BookRule::TitleDoesNotFit:
      return Filled(
          Tr("book", "%1 does not fit on its page%2: a shorter title or a larger --paper"),
          {option, smallest});
    case BookRule::NoRoomBelowHeadings:
      return Filled(Tr("book",
                       "%1 %2 leaves no room for the mazes below their headings: fewer %1, a "
                       "larger --paper or a smaller --margin"),
                    {option, std::to_string(r.mazes)});
    case BookRule::HeadingsDoNotFit:
      return Filled(r.setting == BookSetting::PerPage
                        ? Tr("book",
                             "the headings of %1 puzzles a page do not fit their place%2: fewer "
                             "%3, a larger --paper or a smaller --margin")
                        : Tr("book",
                             "the headings of %1 answers a page do not fit their place%2: fewer "
                             "%3, a larger --paper or a smaller --margin"),
                    {std::to_string(r.mazes), smallest, option});
    case BookRule::PageTextDoesNotFit:
      return Filled(
          Tr("book", "the page's text does not fit%1: a larger --paper or a smaller --margin"),
          {smallest});
  }
  return "";
}
