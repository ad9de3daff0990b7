// SPDX-License-Identifier: MIT
#include "book/book_text.h"

#include <gtest/gtest.h>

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
}

// Lines break at spaces and between CJK characters, never before closing punctuation or small
// kana; a word without a break stays whole.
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
           Case{u"aaa bbb ccc"_s, u"aaa bbb"_s, {u"aaa bbb"_s, u"ccc"_s}},
           Case{u"abcdefghijklmnop"_s, u"ab"_s, {u"abcdefghijklmnop"_s}},
           Case{u"Maze 迷路"_s, u"Maze 迷"_s, {u"Maze 迷"_s, u"路"_s}},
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

INSTANTIATE_TEST_SUITE_P(
    Table, BookTextCheck,
    testing::Values(
        CheckCase{"PlainBook", kA4, 15, 1, 0, 10, "", std::nullopt},
        CheckCase{"SixAPageOnASmallSquare", kSquare, 15, 6, 6, 24, "", std::nullopt},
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
        // A landscape page 50 mm high: three rows of slots below the name line are lower than
        // their headings.
        CheckCase{"NoRoomBelowTheHeadings", PaperSize{60, 300}, 5, 9, 0, 9, "",
                  BookRule::NoRoomBelowHeadings, BookSetting::PerPage, true,
                  BookOrientation::Landscape},
        // The puzzles' headings fit nine to a small page, but not their label with a ten-digit
        // number.
        CheckCase{"NineLabelsFit", kSquare, 15, 9, 0, 9, "", std::nullopt},
        CheckCase{"NineLabelsTooWide", kSquare, 15, 9, 0, 9, "", BookRule::HeadingsDoNotFit,
                  BookSetting::PerPage, false, BookOrientation::Automatic, 2000000000},
        // Four-digit pages: （1000ページ） is wider than a third of the square even at 6 pt.
        CheckCase{"AnswersTooManyAPage", kSquare, 15, 6, 6, 10000, "", BookRule::HeadingsDoNotFit,
                  BookSetting::AnswersPerPage}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
