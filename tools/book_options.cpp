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
#include "toolkit/translated.h"

namespace {

// A paper of one's own, its sides in a unit: the unit's name and its millimetres.
struct PaperUnit {
  const char* name;
  // The millimetres in one of the unit: TakeOwnPaper multiplies both sides by it, so 8.5x11in
  // becomes 215.9 by 279.4 mm.
  double millimetres;
};
// PaperChoices lists them in this order after the named papers; the two names share no ending, so
// at most one matches a text.
constexpr PaperUnit kPaperUnits[] = {{"mm", 1}, {"in", 25.4}};

// A finite decimal number written without an exponent: 15, 12.5, -3.
std::optional<double> DecimalNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  // chars_format::fixed stops at an exponent, so "1e3" parses only "1" and then fails the end
  // check below.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  // The isfinite test turns away any infinity or NaN the parse yields, and an empty text is
  // refused as well.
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
  // Built first because each shape error below returns it, quoting the value as typed, e.g.
  // "--paper is ..., not 21x29cm".
  const std::string choices =
      Filled(Tr("book", "%1 is %2, not %3"), {option, PaperChoices(), asTyped});
  // The text is already lowercased, so 210X297MM is matched by its "mm" just like 210x297mm.
  const auto unit = std::find_if(std::begin(kPaperUnits), std::end(kPaperUnits),
                                 [&](const PaperUnit& u) { return text.ends_with(u.name); });
  if (unit == std::end(kPaperUnits)) return choices;
  const std::string sides = text.substr(0, text.size() - std::strlen(unit->name));
  // The first x splits the sides: "8.5x11in" gives "8.5" and "11", while "1x2x3mm" leaves "2x3",
  // which is no decimal.
  const size_t x = sides.find('x');
  if (x == std::string::npos) return choices;
  std::optional<double> width = DecimalNumber(sides.substr(0, x));
  std::optional<double> height = DecimalNumber(sides.substr(x + 1));
  // A side that is not a plain decimal gets the choices message too: "x297mm" leaves an empty
  // width.
  if (!width || !height) return choices;
  *width *= unit->millimetres;
  *height *= unit->millimetres;
  // Sides are checked in millimetres, after conversion, so an inch paper meets the same limits as
  // one given in mm.
  if (UsageError error = Refused(CheckPaperSize(*width, *height), asTyped)) return error;
  // The shorter side becomes the width, so 297x210mm and 210x297mm set the same paper.
  paper = {std::min(*width, *height), std::max(*width, *height)};
  return std::nullopt;
}

UsageError TakePaper(const BookOption& row, const std::string& value, BookSettings& settings) {
  // Lowercasing first lets a name in any case match, and hands TakeOwnPaper a lowercase unit;
  // messages still quote the value as typed.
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
  // Compared in lower case, so Landscape is taken; a refusal quotes the value as typed.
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
  // Only the plain spelling counts: "04" fails the round trip through to_string, "4x" fails the
  // end test, and "+4" or a number beyond int fails from_chars itself.
  if (ec != std::errc() || end != value.data() + value.size() || value != std::to_string(mazes)) {
    // A malformed value thus goes through the same check as a well-formed one and is refused in
    // its words.
    mazes = 0;  // none of the choices
  }
  // The refusal quotes "04" as typed, not the 4 parsed from it.
  if (UsageError error = Refused(CheckMazesAPage(row.setting, mazes), value)) return error;
  // The member pointer lets one function fill perPage or answersPerPage, depending on the row.
  settings.*field = mazes;
  return std::nullopt;
}

template <double BookSettings::*field>
UsageError TakeMillimetres(const BookOption& row, const std::string& value,
                           BookSettings& settings) {
  const std::optional<double> taken = DecimalNumber(value);
  // A value that is no decimal is reported as NegativeMillimetres, whose message asks for
  // millimetres, 0 or more, so "abc" gets those words.
  const std::optional<BookRefusal> refusal =
      taken ? CheckMillimetres(row.setting, *taken)
            : BookRefusal{.setting = row.setting, .rule = BookRule::NegativeMillimetres};
  if (UsageError error = Refused(refusal, value)) return error;
  // Reached only with a value: when taken is empty, refusal is set and Refused returns it above.
  settings.*field = *taken;
  return std::nullopt;
}

template <std::string BookSettings::*field>
UsageError TakeText(const BookOption&, const std::string& value, BookSettings& settings) {
  // Any text is kept as given, an empty one too; nothing is checked here.
  settings.*field = value;
  return std::nullopt;
}

template <bool BookSettings::*field>
UsageError TakeFlag(const BookOption&, const std::string&, BookSettings& settings) {
  // A flag's value is not read: being named sets its field to true.
  settings.*field = true;
  return std::nullopt;
}

}  // namespace

const std::vector<BookOption>& BookOptionTable() {
  // A function-local static, built on the first call: its help texts go through Tr then, so a call
  // before UseCatalogue fixes them in English for the whole run.
  static const std::vector<BookOption> table = {
      {.name = "--paper",
       .values = "PAPER",
       .help = Filled(Tr("help", "the book's paper, its name in any case: %1"),
                      {PaperChoices(Tr("help", " (default)"))}),
       .setting = BookSetting::Paper,
       .take = TakePaper},
      {.name = "--orientation",
       .values = "portrait|landscape",
       .help =
           Tr("help",
              "turn every page this way, the title page too (by default each book is turned for "
              "its mazes)"),
       .setting = BookSetting::Orientation,
       .take = TakeOrientation},
      {.name = "--per-page",
       .values = "N",
       .help = Tr("help", "puzzles a page: 1 (default), 2, 4, 6 or 9"),
       .setting = BookSetting::PerPage,
       .take = TakeMazesAPage<&BookSettings::perPage>},
      {.name = "--answers-per-page",
       .values = "N",
       .help = Tr("help",
                  "answers a page: 1, 2, 4, 6 or 9 (default 4, fewer for fewer answers, or 1 for "
                  "large mazes one to a page)"),
       .setting = BookSetting::AnswersPerPage,
       .take = TakeMazesAPage<&BookSettings::answersPerPage>},
      {.name = "--no-answers",
       .values = "",
       .help = Tr("help", "the puzzles alone, without answer pages"),
       .setting = BookSetting::NoAnswers,
       .take = TakeFlag<&BookSettings::noAnswers>},
      {.name = "--grayscale",
       .values = "",
       .help = Tr("help",
                  "the pictures in grays for black-and-white printing, the design's colours from "
                  "dark to light as evenly spaced grays"),
       .setting = BookSetting::Grayscale,
       .take = TakeFlag<&BookSettings::grayscale>},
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
       .help =
           Tr("help",
              "for printing on both sides and binding: puzzles and answers begin on a right-hand "
              "page, page numbers on the outer edge"),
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
      {.name = "--kana",
       .values = "",
       .help = Tr(
           "help",
           "the book's own words in hiragana for the lower grades: めいろ, こたえ, なまえ, ひづけ"),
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
    // No separator before the first item, a translated " or " before the last and ", " between the
    // others: {"a4", "a5", "b5"} gives "a4, a5 or b5"; one item gives itself, none gives "".
    text += (i == 0                    ? ""
             : i + 1 == choices.size() ? Tr("options", " or ")
                                       : Tr("options", ", ")) +
            choices[i];
  }
  return text;
}

// "1, 2, 4, 6 or 9".
std::string MazesAPageChoices() {
  std::vector<std::string> choices;
  for (const int mazes : kMazesAPage) choices.push_back(std::to_string(mazes));
  return Choices(choices);
}

// Truncates toward zero: 7.5 pt shows as "7".
std::string Points(double points) { return std::to_string(static_cast<int>(points)); }

// Millimetres as a person writes them: to a hundredth, no trailing zeros, no exponent
// (1e-25 is "0") and no sign on zero.
std::string WrittenMillimetres(double mm) {
  std::string text = FixedDecimalText(mm, 2);
  // Zeros after the last other digit are cut: "12.50" becomes "12.5", and "15.00" becomes "15.",
  // whose point the next line drops.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A small negative such as -0.001 rounds to "-0.00", is cut to "-0" and shown as "0".
  return text == "-0" ? "0" : text;
}

// Millimetres to as few places (one at least) as keep the figure true beside `limit`: on the
// same side of it, and not 0 when it is not.
std::string Millimetres(double value, double limit) {
  // Places grow until the rounded figure lies on the value's side of the limit and is zero only
  // with it: 2.96 beside 3 gives "3.0" at one place, not below 3, so "2.96" at two.
  for (int decimals = 1; decimals < 6; ++decimals) {
    const std::string text = FixedDecimalText(value, decimals);
    const double shown = DecimalNumber(text).value_or(value);
    if ((shown < limit) == (value < limit) && (shown != 0) == (value != 0)) return text;
  }
  // Past five places rounding is given up and DecimalText writes the figure.
  return DecimalText(value);
}

// What would help, from those that can: "fewer --per-page, a larger --paper or a smaller
// --margin".
std::string Helps(const std::vector<std::string>& choices) { return Choices(choices); }

// Room for more: fewer mazes a page where there are more than one, a larger paper, and smaller
// margins where there are any.
std::vector<std::string> MoreRoom(const std::string& option, int mazes, double margin) {
  std::vector<std::string> choices;
  // Fewer a page helps only from two up, and a smaller margin only above 0; a larger paper is
  // always offered, between them.
  if (mazes > 1) choices.push_back(Filled(Tr("book", "fewer %1"), {option}));
  choices.push_back(Tr("book", "a larger --paper"));
  if (margin > 0) choices.push_back(Tr("book", "a smaller --margin"));
  return choices;
}

}  // namespace

std::string InOptionNames(const BookWarning& w) {
  const std::string option = OptionOf(w.setting);
  switch (w.caution) {
    case BookCaution::NarrowCells: {
      // "smaller mazes" goes last, so Choices puts " or " before it: "..., a smaller --margin or
      // smaller mazes".
      std::vector<std::string> choices = MoreRoom(option, w.mazes, w.margin);
      choices.push_back(Tr("book", "smaller mazes"));
      // The width is shown beside the limit, so a 0.96 mm cell against a 1 mm line reads "0.96",
      // not "1.0".
      return Filled(Tr("book", "cells print %1 mm wide, narrower than a %2 mm pencil line: %3"),
                    {Millimetres(w.size, w.limit), DecimalText(w.limit), Helps(choices)});
    }
    case BookCaution::PagesTurned:
      return Filled(Tr("book",
                       "the pages are turned to landscape for the mazes: %1 portrait keeps the "
                       "paper's trim upright"),
                    {option});
    case BookCaution::NearTheTrim:
      // A size of 0 or less takes the wording without a distance; that text has no %1, so Filled
      // leaves the first argument unused.
      return Filled(w.size > 0 ? Tr("book",
                                    "mazes print %1 mm from the paper's edge, where a print shop "
                                    "may cut them: %2 %3 or more keeps them %3 mm clear")
                               : Tr("book",
                                    "mazes print up to the paper's edge, where a print shop may "
                                    "cut them: %2 %3 or more keeps them %3 mm clear"),
                    {Millimetres(w.size, w.limit), option, DecimalText(w.limit)});
    case BookCaution::NarrowGutter: {
      // The gutter that would do, rounded up to a tenth of a millimetre.
      const double needed = std::ceil(w.needed * 10 - 1e-9) / 10;
      return Filled(Tr("book",
                       "an inner margin of %1 mm is less than the %2 mm print-on-demand binding "
                       "asks for at %3 pages: %4 %5 or more"),
                    {Millimetres(w.size, w.limit), FixedDecimalText(w.limit, 1),
                     std::to_string(w.pages), option, DecimalText(needed)});
    }
  }
  // Reached only for a caution outside the cases above, each of which returns.
  return "";
}

std::string PaperChoices(const std::string& defaultMark) {
  const BookSettings defaults;
  std::vector<std::string> choices;
  for (const NamedPaper& paper : kBookPapers) {
    // The default is found by comparing sides with a default-constructed BookSettings, so the mark
    // follows whatever paper the settings default to.
    const bool isDefault =
        paper.size.width == defaults.paper.width && paper.size.height == defaults.paper.height;
    // With the default empty mark the names stand bare, as in messages; --help passes "
    // (default)".
    choices.push_back(paper.name + (isDefault ? defaultMark : ""));
  }
  for (const PaperUnit& unit : kPaperUnits) choices.push_back(std::string("WxH") + unit.name);
  return Choices(choices);
}

std::string OptionOf(BookSetting setting) {
  for (const BookOption& row : BookOptionTable()) {
    // The first row that sets the setting names it; a setting no row sets falls through to "".
    if (row.setting == setting) return row.name;
  }
  return "";
}

std::string InOptionNames(const BookRefusal& r, const std::string& asTyped) {
  const std::string option = OptionOf(r.setting);
  // Built for every rule but used only by the three fit rules, where r.limit is a point size that
  // Points truncates.
  const std::string smallest = Filled(Tr("book", " even at %1 pt"), {Points(r.limit)});
  switch (r.rule) {
    case BookRule::PaperSideNotAboveZero:
      return Filled(Tr("book", "%1 needs each side above 0 mm, not %2"), {option, asTyped});
    case BookRule::PaperSideTooLong:
      return Filled(Tr("book", "%1 needs each side at most %2 mm, not %3"),
                    {option, WrittenMillimetres(r.limit), asTyped});
    case BookRule::NotMazesAPage:
      return Filled(Tr("book", "%1 is %2, not %3"), {option, MazesAPageChoices(), asTyped});
    case BookRule::NegativeMillimetres:
      return Filled(Tr("book", "%1 needs millimetres, 0 or more, not %2"), {option, asTyped});
    case BookRule::MarginsLeaveTooLittle: {
      const std::string what =
          r.gutter > 0 ? Filled(Tr("book", "margins of %1 mm and a gutter of %2 mm"),
                                {WrittenMillimetres(r.margin), WrittenMillimetres(r.gutter)})
                       : Filled(Tr("book", "margins of %1 mm"), {WrittenMillimetres(r.margin)});
      // Only what is there, as shown, can be made smaller.
      const bool margin = WrittenMillimetres(r.margin) != "0", gutter = r.gutter > 0;
      // The wording follows what can shrink: 15 mm margins and no gutter offer "a smaller --margin
      // or a larger --paper", while a 0.001 mm margin, shown as "0", leaves only a larger paper.
      const std::string change =
          margin && gutter ? Tr("book", "a smaller --margin or --gutter, or a larger --paper")
          : margin         ? Tr("book", "a smaller --margin or a larger --paper")
          : gutter         ? Tr("book", "a smaller --gutter or a larger --paper")
                           : Tr("book", "a larger --paper");
      // r.height tells which side ran short; %3 is that side's length and %2 the least that must
      // be left of it.
      return Filled(r.height ? Tr("book",
                                  "%1 leave less than %2 mm of the paper's %3 mm height: "
                                  "%4 is needed")
                             : Tr("book",
                                  "%1 leave less than %2 mm of the paper's %3 mm width: "
                                  "%4 is needed"),
                    {what, WrittenMillimetres(r.limit), WrittenMillimetres(r.length), change});
    }
    case BookRule::TooManyCells:
      // The cell limit goes through long long so to_string writes it whole, without six decimals.
      return Filled(Tr("options", "%1 x %2 cells is too large: a maze has at most %3 cells"),
                    {std::to_string(r.size.columns), std::to_string(r.size.rows),
                     std::to_string(static_cast<long long>(r.limit))});
    case BookRule::PicturesTooLarge: {
      // The largest tiles that would do, among the built-in designs.
      const BuiltInDesign* fits = nullptr;
      for (const BuiltInDesign& design : kBuiltInDesigns) {
        if (PictureSizeAllowed(r.size.columns, r.size.rows, design.tileSize)) fits = &design;
      }
      // fits ends as the last design in kBuiltInDesigns whose tiles allow this size; it is offered
      // only when its tiles are smaller than the refused design's, otherwise only smaller mazes
      // are.
      const std::string smaller =
          fits && fits->tileSize < r.tileSize
              ? Filled(Tr("book", "--design %1 (%2-pixel tiles) or smaller mazes"),
                       {fits->resource, std::to_string(fits->tileSize)})
              : Tr("book", "smaller mazes");
      return Filled(Tr("book",
                       "%1 x %2 cells is too large for a book in %3: its %4-pixel tiles make "
                       "pictures of at most %5 cells (%6 pixels); %7 would do"),
                    {std::to_string(r.size.columns), std::to_string(r.size.rows), asTyped,
                     std::to_string(r.tileSize), std::to_string(static_cast<long long>(r.limit)),
                     std::to_string(kMaxPicturePixels), smaller});
    }
    case BookRule::FontMissing:
      return Filled(
          Tr("book", "the font %1 is not installed (Debian package fonts-ipafont-gothic)"),
          {kBookFontName});
    case BookRule::TextNotShown:
      return Filled(Tr("book", "%1: cannot show %2"), {option, r.characters});
    case BookRule::TextOnlySpaces:
      return Filled(Tr("book", "%1 is only spaces: give it some text, or leave it out"), {option});
    case BookRule::TitleDoesNotFit:
      return Filled(
          Tr("book", "%1 does not fit on its page%2: a shorter title or a larger --paper"),
          {option, smallest});
    case BookRule::MazesTooSmall: {
      // Only AnswersPerPage gets the answers' wording; r.length beside r.limit makes 29.96 mm
      // against 30 read "29.96", not "30.0".
      return Filled(r.setting == BookSetting::AnswersPerPage
                        ? Tr("book",
                             "the answers, %1 a page, would print %2 mm across, less than %3 mm: "
                             "%4")
                        : Tr("book",
                             "the puzzles, %1 a page, would print %2 mm across, less than %3 mm: "
                             "%4"),
                    {std::to_string(r.mazes), Millimetres(r.length, r.limit), DecimalText(r.limit),
                     Helps(MoreRoom(option, r.mazes, r.margin))});
    }
    case BookRule::HeadingsDoNotFit:
      // Here only PerPage gets the puzzles' wording; any other setting gets the answers'.
      return Filled(
          r.setting == BookSetting::PerPage
              ? Tr("book", "the headings of %1 puzzles a page do not fit their place%2: %3")
              : Tr("book", "the headings of %1 answers a page do not fit their place%2: %3"),
          {std::to_string(r.mazes), smallest, Helps(MoreRoom(option, r.mazes, r.margin))});
    case BookRule::PageTextDoesNotFit:
      // Page text belongs to no one option, so MoreRoom gets no option and one maze: a larger
      // paper, and a smaller margin when there is one.
      return Filled(Tr("book", "the page's text does not fit%1: %2"),
                    {smallest, Helps(MoreRoom("", 1, r.margin))});
  }
  // Reached only for a rule outside the cases above, each of which returns.
  return "";
}
