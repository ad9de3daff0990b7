// SPDX-License-Identifier: MIT
#include "book/book_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "book/book_font.h"
#include "book/book_plan.h"
#include "book/book_type.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class BookText : public testing::Test {
 protected:
  void SetUp() override {
    if (!BookFontFamily()) GTEST_FAIL() << "IPAPGothic is not installed";
  }
};

TEST_F(BookText, MeasuresInProportionToTheSize) {
  const QString text = QStringLiteral("迷路 12");
  EXPECT_NEAR(TextWidth(text, 20), 2 * TextWidth(text, 10), 1e-9);
  // A full-width character is an em wide: 72 points are an inch.
  EXPECT_NEAR(TextWidth(QStringLiteral("迷"), 72), 25.4, 0.1);
  EXPECT_GT(LineHeight(10), 10 * 25.4 / 72);
  // The layout's least band for a line holds a line at the smallest size.
  EXPECT_LE(LineHeight(kSmallestPoints), kSmallestLine);
}

// Lines break at spaces first, and between CJK characters only inside a word wider than a line,
// never after an opening bracket nor before closing punctuation or small kana; a word without a
// break stays whole.
TEST_F(BookText, WrapsAtSpacesAndBetweenCjkCharacters) {
  struct Case {
    QString text;
    QString room;  // the width: this text's, and a little more
    QStringList lines;
  };
  for (const Case& c : {
           Case{u"やさしい迷路"_s, u"やさしい"_s, {u"やさしい"_s, u"迷路"_s}},
           Case{u"迷路です。"_s, u"迷路です"_s, {u"迷路で"_s, u"す。"_s}},
           Case{u"ちょっと"_s, u"ち"_s, {u"ちょっ"_s, u"と"_s}},
           Case{u"「迷路」です"_s, u"「"_s, {u"「迷"_s, u"路」"_s, u"で"_s, u"す"_s}},
           // Never after an opening bracket, nor before a closing mark.
           Case{u"あ（い）う"_s, u"あ"_s, {u"あ"_s, u"（い）"_s, u"う"_s}},
           Case{u"あい、う"_s, u"あい"_s, {u"あ"_s, u"い、"_s, u"う"_s}},
           Case{u"あい。う"_s, u"あい"_s, {u"あ"_s, u"い。"_s, u"う"_s}},
           Case{u"あ「い」"_s, u"あ「"_s, {u"あ"_s, u"「い」"_s}},
           // Each bracket and mark where the line is full just after or before it.
           Case{u"あい「う」"_s, u"あい「"_s, {u"あい"_s, u"「う」"_s}},
           Case{u"あい（う）"_s, u"あい（"_s, {u"あい"_s, u"（う）"_s}},
           Case{u"あいう」え"_s, u"あいう"_s, {u"あい"_s, u"う」え"_s}},
           Case{u"あいう。え"_s, u"あいう"_s, {u"あい"_s, u"う。え"_s}},
           Case{u"あいう、え"_s, u"あいう"_s, {u"あい"_s, u"う、え"_s}},
           // Spaces before characters: words that fit a line stay whole.
           Case{u"はじめての めいろ だい1しゅう"_s,
                u"はじめての め"_s,
                {u"はじめての"_s, u"めいろ"_s, u"だい1しゅう"_s}},
           Case{u"めいろ はじめてのだい1しゅう"_s,
                u"めいろ はじめ"_s,
                {u"めいろ はじめ"_s, u"てのだい1"_s, u"しゅう"_s}},
           Case{u"aaa bbb ccc"_s, u"aaa bbb"_s, {u"aaa bbb"_s, u"ccc"_s}},
           Case{u"abcdefghijklmnop"_s, u"ab"_s, {u"abcdefghijklmnop"_s}},
           Case{u"Maze 迷路"_s, u"Maze 迷"_s, {u"Maze"_s, u"迷路"_s}},
       }) {
    EXPECT_EQ(WrapText(c.text, 10, TextWidth(c.room, 10) * 1.03), c.lines)
        << c.text.toStdString() << " → "
        << WrapText(c.text, 10, TextWidth(c.room, 10) * 1.03).join('|').toStdString();
  }
}

// A title is set as large as its lines fit, down to the smallest size; none when even that fails.
TEST_F(BookText, FitsATitleOrGivesUp) {
  const WrappedText short_ = FitWrapped(QStringLiteral("迷路"), 180, 130, 32);
  EXPECT_EQ(short_.points, 32);
  EXPECT_EQ(short_.lines, QStringList{QStringLiteral("迷路")});
  const WrappedText long_ = FitWrapped(QString(200, u'M'), 180, 130, 32);
  EXPECT_TRUE(long_.lines.isEmpty()) << "one word wider than the page at 6 pt";
  const QString words = QString(QStringLiteral("maze ")).repeated(40);
  const WrappedText wrapped = FitWrapped(words, 180, 130, 32);
  EXPECT_GE(wrapped.points, kSmallestPoints);
  EXPECT_GT(wrapped.lines.size(), 1);
  for (const QString& line : wrapped.lines) EXPECT_LE(TextWidth(line, wrapped.points), 180);
  EXPECT_TRUE(FitWrapped(QString(34000, u'迷'), 180, 130, 32).lines.isEmpty());
  // A title with spaces is set smaller rather than broken inside its words; without spaces it
  // breaks between characters at the larger size.
  EXPECT_EQ(FitWrapped(u"はじめての めいろ だい1しゅう"_s, 60, 60, 32).lines,
            (QStringList{u"はじめての"_s, u"めいろ"_s, u"だい1しゅう"_s}));
  const WrappedText unspaced = FitWrapped(u"はじめてのめいろだい1しゅう"_s, 60, 60, 32);
  EXPECT_EQ(unspaced.points, 32) << unspaced.lines.join('|').toStdString();
}

// A character from a fallback font is drawn in that font and measured in it: an ideograph of the
// fallback is an em wide like the book font's own.
TEST_F(BookText, FallsBackToAFontThatHasTheCharacter) {
  const std::optional<QString> family = FallbackFamily(U'\U00020BB7');
  ASSERT_TRUE(family) << "no installed font has 𠮷 (Debian package fonts-noto-cjk)";
  EXPECT_TRUE(BookFont(10).families().contains(*family));
  EXPECT_EQ(BookFont(10).families().front(), *BookFontFamily());
  EXPECT_NEAR(TextWidth(u"𠮷野"_s, 72), 2 * 25.4, 0.2);
  EXPECT_FALSE(FallbackFamily(U'\u0378'));
}

TEST_F(BookText, BreaksIntoItsPartsBeforeGivingUp) {
  const BrokenText heading = AnswerHeading(kKanjiWords, QStringLiteral("18"), QStringLiteral("3"));
  const double oneLine = TextWidth(heading.Lines(1).front(), kSmallestPoints);
  const LinesSetting wide = FitLines(heading, 100, 9, 16);
  EXPECT_EQ(wide.lines, 1);
  EXPECT_EQ(wide.points, 16);
  const LinesSetting narrow = FitLines(heading, oneLine * 0.9, 9, 16);
  EXPECT_EQ(narrow.lines, 2);
  EXPECT_GE(narrow.points, kSmallestPoints);
  EXPECT_EQ(FitLines(heading, 5, 9, 16).points, 0);
}

// What the book's font lacks comes from another installed font (Debian's fonts-noto-cjk has 𠮷);
// only what none has is named: here code points no character is assigned to.
TEST_F(BookText, NamesCharactersNoFontCanShow) {
  EXPECT_EQ(CharactersNotShown("やさしい迷路 Maze 1"), "");
  EXPECT_EQ(CharactersNotShown("𠮷野家の迷路"), "");
  EXPECT_EQ(CharactersNotShown("迷路\u0378\u0379\u0378"), "\u0378 (U+0378), \u0379 (U+0379)");
  EXPECT_EQ(CharactersNotShown("a\tb"), "(U+0009)");
  // Bytes that are not UTF-8 by their values, not as the replacement character they decode to.
  EXPECT_EQ(CharactersNotShown("bad\xFF\xFE"), "\\xFF\\xFE");
}

struct CheckCase {
  const char* name;
  PaperSize paper;
  double margin;
  int perPage;
  int answersPerPage;
  int count;
  std::string title;
  std::optional<BookRule> refused;          // the rule broken, if any
  BookSetting setting = BookSetting::None;  // the setting it names
  bool nameLine = false;
  BookOrientation orientation = BookOrientation::Automatic;
  int first = 1;
  std::string author = "";
  bool noAnswers = false;
};

class BookTextCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(BookTextCheck, RefusesWhatCannotBePrintedWhole) {
  const CheckCase& c = GetParam();
  BookSettings settings;
  settings.paper = c.paper;
  settings.margin = c.margin;
  settings.perPage = c.perPage;
  settings.answersPerPage = c.answersPerPage;
  settings.title = c.title;
  settings.author = c.author;
  settings.nameLine = c.nameLine;
  settings.orientation = c.orientation;
  settings.noAnswers = c.noAnswers;
  const BookRequest request{
      .settings = settings, .firstSize = {6, 6}, .first = c.first, .count = c.count};
  const std::variant<BookPlan, BookRefusal> planned = PlanBook(request);
  const BookRefusal* refusal = std::get_if<BookRefusal>(&planned);
  ASSERT_EQ(refusal != nullptr, c.refused.has_value())
      << (refusal ? static_cast<int>(refusal->rule) : -1);
  if (refusal) {
    EXPECT_EQ(refusal->rule, *c.refused);
    EXPECT_EQ(refusal->setting, c.setting);
  }
}

constexpr PaperSize kA4{210, 297};
constexpr PaperSize kSquare{80, 80};
constexpr PaperSize kNarrow{80, 120};

INSTANTIATE_TEST_SUITE_P(
    Table, BookTextCheck,
    testing::Values(
        CheckCase{"PlainBook", kA4, 15, 1, 0, 10, "", std::nullopt},
        CheckCase{"SixAPageOnASmallPage", kNarrow, 15, 6, 6, 24, "", std::nullopt},
        // Mazes under a centimetre across: the setting that makes them so is named.
        CheckCase{"NineAPageOnASmallSquareAreSpecks", kSquare, 15, 9, 6, 24, "",
                  BookRule::MazesTooSmall, BookSetting::PerPage},
        CheckCase{"AnswersNineAPageAreSpecks", kSquare, 15, 1, 9, 24, "", BookRule::MazesTooSmall,
                  BookSetting::AnswersPerPage},
        CheckCase{"NineAPageAtNoMargin", kA4, 0, 9, 9, 1000, "", std::nullopt},
        CheckCase{"LongLatinTitleWraps", kA4, 15, 1, 0, 1,
                  std::string(QString(QStringLiteral("Maze ")).repeated(40).toStdString()),
                  std::nullopt},
        CheckCase{"TitleTooLong", kA4, 15, 1, 0, 1, QString(34000, u'迷').toStdString(),
                  BookRule::TitleDoesNotFit, BookSetting::Title},
        CheckCase{"TitleWordTooLong", kA4, 15, 1, 0, 1, std::string(200, 'M'),
                  BookRule::TitleDoesNotFit, BookSetting::Title},
        CheckCase{"TitleCharacterNotShown", kA4, 15, 1, 0, 1, "迷路\u0378", BookRule::TextNotShown,
                  BookSetting::Title},
        CheckCase{"TitleFromAFallbackFont", kA4, 15, 1, 0, 1, "𠮷野家の迷路", std::nullopt},
        CheckCase{"TitleNotUtf8", kA4, 15, 1, 0, 1, "bad\xFF\xFE", BookRule::TextNotShown,
                  BookSetting::Title},
        // Spaces alone would make a title page without a title.
        CheckCase{"TitleOnlySpaces", kA4, 15, 1, 0, 1, "   ", BookRule::TextOnlySpaces,
                  BookSetting::Title},
        CheckCase{"TitleOnlyIdeographicSpaces", kA4, 15, 1, 0, 1, "\u3000\u3000",
                  BookRule::TextOnlySpaces, BookSetting::Title},
        CheckCase{"TitleWithSpacesAround", kA4, 15, 1, 0, 1, "  迷路  ", std::nullopt},
        // The author goes into the file's information, judged as the title is.
        CheckCase{"AuthorTaken", kA4, 15, 1, 0, 1, "", std::nullopt, BookSetting::None, false,
                  BookOrientation::Automatic, 1, "山田 花子"},
        CheckCase{"AuthorWithEscape", kA4, 15, 1, 0, 1, "", BookRule::TextNotShown,
                  BookSetting::Author, false, BookOrientation::Automatic, 1, "a\x1B[2Jb"},
        CheckCase{"AuthorWithNewline", kA4, 15, 1, 0, 1, "", BookRule::TextNotShown,
                  BookSetting::Author, false, BookOrientation::Automatic, 1, "a\nb"},
        CheckCase{"AuthorWithRightToLeftOverride", kA4, 15, 1, 0, 1, "", BookRule::TextNotShown,
                  BookSetting::Author, false, BookOrientation::Automatic, 1, "a\u202Eb"},
        CheckCase{"AuthorNotUtf8", kA4, 15, 1, 0, 1, "", BookRule::TextNotShown,
                  BookSetting::Author, false, BookOrientation::Automatic, 1, "\xFF"},
        CheckCase{"AuthorOnlySpaces", kA4, 15, 1, 0, 1, "T", BookRule::TextOnlySpaces,
                  BookSetting::Author, false, BookOrientation::Automatic, 1, " "},
        // A landscape page 50 mm high: three rows of slots below the name line leave mazes
        // too small to solve.
        CheckCase{"SpecksBelowTheHeadings", PaperSize{60, 300}, 5, 9, 0, 9, "",
                  BookRule::MazesTooSmall, BookSetting::PerPage, true, BookOrientation::Landscape},
        // The puzzles' headings fit nine to a small page, but not their label with a ten-digit
        // number.
        CheckCase{"NineLabelsFit", kNarrow, 15, 9, 0, 9, "", std::nullopt},
        CheckCase{"NineLabelsTooWide", kNarrow, 15, 9, 0, 9, "", BookRule::HeadingsDoNotFit,
                  BookSetting::PerPage, false, BookOrientation::Automatic, 2000000000},
        // Four-digit pages: （1000ページ） is wider than a third of the page even at 6 pt.
        CheckCase{"AnswersTooManyAPage", kNarrow, 15, 6, 9, 10000, "", BookRule::HeadingsDoNotFit,
                  BookSetting::AnswersPerPage},
        // A book without answers is not judged by answer pages it does not have.
        CheckCase{"AnswerSpecksWithoutAnswers", kSquare, 15, 1, 9, 24, "", std::nullopt,
                  BookSetting::None, false, BookOrientation::Automatic, 1, "", true},
        CheckCase{"AnswerHeadingsWithoutAnswers", kNarrow, 15, 6, 9, 10000, "", std::nullopt,
                  BookSetting::None, false, BookOrientation::Automatic, 1, "", true}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace

namespace {

struct WarningCase {
  const char* name;
  BookSettings settings;
  MazeSize size;
  int count;
  std::vector<BookCaution> cautions;  // in order
};

BookSettings Change(const std::function<void(BookSettings&)>& change) {
  BookSettings settings;
  change(settings);
  return settings;
}

class BookWarnings : public testing::TestWithParam<WarningCase> {};

TEST_P(BookWarnings, AreWhatAReaderOrAPrintShopWouldFind) {
  const WarningCase& c = GetParam();
  const std::variant<BookPlan, BookRefusal> planned =
      PlanBook({.settings = c.settings, .firstSize = c.size, .count = c.count});
  ASSERT_TRUE(std::holds_alternative<BookPlan>(planned));
  std::vector<BookCaution> cautions;
  for (const BookWarning& warning : std::get<BookPlan>(planned).Warnings()) {
    cautions.push_back(warning.caution);
  }
  EXPECT_EQ(cautions, c.cautions);
}

const PaperSize kSixByNine{152.4, 228.6};

INSTANTIATE_TEST_SUITE_P(
    Table, BookWarnings,
    testing::Values(
        WarningCase{"PlainBook", {}, {10, 10}, 3, {}},
        WarningCase{"NineOfFortyByTwentyEight",
                    Change([](BookSettings& s) { s.perPage = 9; }),
                    {40, 28},
                    9,
                    {BookCaution::NarrowCells}},
        // Narrow cells nine answers a page, none without answers.
        WarningCase{"NineAnswersOfFortyByTwentyEight",
                    Change([](BookSettings& s) { s.answersPerPage = 9; }),
                    {40, 28},
                    9,
                    {BookCaution::NarrowCells}},
        WarningCase{"NoAnswersOfFortyByTwentyEight",
                    Change([](BookSettings& s) {
                      s.answersPerPage = 9;
                      s.noAnswers = true;
                    }),
                    {40, 28},
                    9,
                    {}},
        WarningCase{"TrimTurned",
                    Change([](BookSettings& s) { s.paper = kSixByNine; }),
                    {20, 14},
                    1,
                    {BookCaution::PagesTurned}},
        WarningCase{"TrimKept",
                    Change([](BookSettings& s) {
                      s.paper = kSixByNine;
                      s.orientation = BookOrientation::Portrait;
                    }),
                    {20, 14},
                    1,
                    {}},
        WarningCase{"A4TurnedIsNoTrim", {}, {20, 14}, 1, {}},
        WarningCase{"NoMargin",
                    Change([](BookSettings& s) { s.margin = 0; }),
                    {10, 10},
                    1,
                    {BookCaution::NearTheTrim}},
        WarningCase{
            "ThreeMillimetres", Change([](BookSettings& s) { s.margin = 3; }), {10, 10}, 1, {}},
        // A gutter keeps the art from one edge only.
        WarningCase{"GutterWithNoMargin",
                    Change([](BookSettings& s) {
                      s.margin = 0;
                      s.gutter = 10;
                    }),
                    {10, 10},
                    1,
                    {BookCaution::NearTheTrim}},
        WarningCase{"TwoSidedNarrowInside",
                    Change([](BookSettings& s) {
                      s.twoSided = true;
                      s.margin = 5;
                    }),
                    {6, 6},
                    3,
                    {BookCaution::NarrowGutter}},
        WarningCase{"TwoSidedWithItsGutter",
                    Change([](BookSettings& s) {
                      s.twoSided = true;
                      s.margin = 5;
                      s.gutter = 4.6;
                    }),
                    {6, 6},
                    3,
                    {}},
        // More pages ask for a wider inner margin: 15 mm is too little beyond 300 pages.
        WarningCase{"ThreeHundredPages",
                    Change([](BookSettings& s) {
                      s.twoSided = true;
                      s.answersPerPage = 9;
                    }),
                    {5, 5},
                    280,
                    {BookCaution::NarrowGutter}}),
    [](const testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

}  // namespace
