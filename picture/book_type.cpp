// SPDX-License-Identifier: MIT
#include "picture/book_type.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

#include "picture/book_font.h"

const char kNameWord[] = "名前";
const char kDateWord[] = "日付";

namespace {

QString SizeText(int columns, int rows) { return QStringLiteral("%1 × %2").arg(columns).arg(rows); }

// A number of as many digits as n, each the widest digit: no number up to n is wider.
QString WidestNumber(int n) {
  // The digits are compared at one size, and only a strictly wider digit replaces the one kept, so
  // a tie keeps the lower digit; for n = 250 the result is three copies of the widest digit.
  QChar widest = u'0';
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
    if (TextWidth(QChar(digit), 12) > TextWidth(widest, 12)) widest = QChar(digit);
  }
  return QString(QString::number(n).size(), widest);
}

// The name line holds its two words and rules at least this many times as long as a word.
constexpr double kNameLineShares = 8;

}  // namespace

QString PuzzleHeading(const QString& k) { return QStringLiteral("迷路 ") + k; }

BrokenText PuzzleLabel(const QString& number, const QString& columns, const QString& rows) {
  return {{QStringLiteral("No. ") + number, QStringLiteral("%1 × %2").arg(columns, rows)},
          QStringLiteral(" · ")};
}

BrokenText AnswerHeading(const QString& k, const QString& page) {
  return {{QStringLiteral("答え ") + k, QStringLiteral("（%1ページ）").arg(page)}, QString()};
}

QString ContentsCount(const BookContents& contents) {
  return QStringLiteral("迷路 %1 問").arg(contents.count);
}

QString ContentsSizes(const BookContents& contents) {
  QString sizes = SizeText(contents.firstColumns, contents.firstRows);
  if (contents.lastColumns != contents.firstColumns || contents.lastRows != contents.firstRows) {
    sizes += QStringLiteral(" 〜 ") + SizeText(contents.lastColumns, contents.lastRows);
  }
  return sizes + QStringLiteral(" マス");
}

BookType PlanBookType(const BookSettings& settings, const BookContents& contents,
                      const BookPages& pages, const BookSequence& sequence) {
  BookType type;
  const PageLayout puzzles = pages.Puzzles(settings);
  const PageLayout answers = pages.Answers(settings);
  const BookBox puzzleHeading = puzzles.Heading(0);
  const BookBox answerHeading = answers.Heading(0);

  // Columns and rows are each taken at their own largest, so the label is sized for a size text at
  // least as wide as any maze's.
  const int columns =
      std::max({contents.firstColumns, contents.lastColumns, contents.largestColumns});
  const int rows = std::max({contents.firstRows, contents.lastRows, contents.largestRows});
  // The label gets two thirds of the heading band; when it does not fit its points are 0 and the
  // puzzle heading is not sized at all.
  type.label = FitLines(PuzzleLabel(WidestNumber(contents.first + contents.count - 1),
                                    WidestNumber(columns), WidestNumber(rows)),
                        puzzleHeading.width, kHeadingBand * 2 / 3, kLabelPoints);
  if (type.label.points > 0) {
    // The puzzle heading gets the height of the band that the label's lines leave.
    type.puzzleHeading = FittingPoints(
        {PuzzleHeading(WidestNumber(contents.count))}, puzzleHeading.width,
        kHeadingBand - type.label.lines * LineHeight(type.label.points), kHeadingPoints);
  }
  // The answer heading has the whole band to itself, sized for the largest puzzle number and page
  // count.
  type.answerHeading =
      FitLines(AnswerHeading(WidestNumber(contents.count), WidestNumber(sequence.pageCount)),
               answerHeading.width, kHeadingBand, kHeadingPoints);
  const BookBox foot = puzzles.Foot();
  type.foot =
      FittingPoints({WidestNumber(sequence.pageCount)}, foot.width, foot.height, kFootPoints);
  const BookBox name = puzzles.NameLine();
  // Each word must fit an eighth of the name line's width and half its band's height.
  type.nameLine = FittingPoints({QString::fromUtf8(kNameWord), QString::fromUtf8(kDateWord)},
                                name.width / kNameLineShares, kNameBand / 2, kNamePoints);
  const BookBox below = puzzles.ContentsArea();
  // Both contents lines must fit the area's width within a quarter of its height.
  type.contents = FittingPoints({ContentsCount(contents), ContentsSizes(contents)}, below.width,
                                below.height / 4, kContentsPoints);
  if (!settings.title.empty()) {
    const BookBox area = puzzles.TitleArea();
    type.title =
        FitWrapped(QString::fromStdString(settings.title), area.width, area.height, kTitlePoints);
  }
  return type;
}

std::optional<std::string> CheckBookText(const BookSettings& settings,
                                         const BookContents& contents) {
  // Without the book font family nothing is checked and no complaint is returned.
  if (!BookFontFamily()) return std::nullopt;
  const std::string missing = CharactersNotShown(QString::fromStdString(settings.title));
  if (!missing.empty()) {
    return std::string("--title: the font ") + kBookFontName + " cannot show " + missing;
  }
  // The pages and type are planned for the largest maze, so the checks below hold for every maze
  // of the book.
  const BookPages pages = PlanBookPages(settings, contents.largestColumns, contents.largestRows);
  const BookSequence sequence(settings, contents.count, pages.answersPerPage);
  const BookType type = PlanBookType(settings, contents, pages, sequence);
  const std::string smallest =
      " even at " + std::to_string(static_cast<int>(kSmallestPoints)) + " pt";
  // A set title that comes back with no lines is reported as not fitting.
  if (!settings.title.empty() && type.title.lines.isEmpty()) {
    return "--title does not fit on its page" + smallest + ": a shorter title or a larger --paper";
  }
  // Slots too low for a maze below its heading.
  for (const auto& [layout, option, n] :
       {std::tuple{pages.Puzzles(settings), "--per-page", settings.perPage},
        std::tuple{pages.Answers(settings), "--answers-per-page", pages.answersPerPage}}) {
    // A cell size of zero or less is reported as no room for mazes below their headings, for
    // puzzles and answers alike.
    if (CellSize(layout, contents.largestColumns, contents.largestRows) <= 0) {
      return std::string(option) + " " + std::to_string(n) +
             " leaves no room for the mazes below their headings: fewer " + option +
             ", a larger --paper or a smaller --margin";
    }
  }
  // Either the heading or the label at 0 points means the puzzle headings do not fit.
  if (type.puzzleHeading == 0 || type.label.points == 0) {
    return "the headings of " + std::to_string(settings.perPage) +
           " puzzles a page do not fit their place" + smallest +
           ": fewer --per-page, a larger --paper or a smaller --margin";
  }
  if (type.answerHeading.points == 0) {
    return "the headings of " + std::to_string(pages.answersPerPage) +
           " answers a page do not fit their place" + smallest +
           ": fewer --answers-per-page, a larger --paper or a smaller --margin";
  }
  // The name line is checked only when the settings ask for one.
  if (type.foot == 0 || (settings.nameLine && type.nameLine == 0) || type.contents == 0) {
    return "the page's text does not fit" + smallest + ": a larger --paper or a smaller --margin";
  }
  return std::nullopt;
}
