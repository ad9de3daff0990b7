// SPDX-License-Identifier: MIT
#include "book/book_type.h"

#include <QStringList>
#include <algorithm>
#include <limits>

#include "book/title_block.h"

namespace {

// A number of as many digits as n, each the widest digit: no number up to n is wider.
QString WidestNumber(int n) {
  QChar widest = u'0';
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
    if (TextWidth(QChar(digit), 12) > TextWidth(widest, 12)) widest = QChar(digit);
  }
  return QString(QString::number(n).size(), widest);
}

// The name line holds its two words and rules at least this many times as long as a word.
constexpr double kNameLineShares = 8;

// The title page's lines, each place apart: its lines of one line in one size that fits them all,
// then its wrapped lines with a share of its height, then those that take what the others leave.
std::vector<WrappedText> FitTitleBlock(const BookSettings& settings, const BookContents& contents,
                                       const PageLayout& layout, bool titlePage) {
  std::vector<WrappedText> set(kTitleBlock.size());
  for (const TitlePlace place : {TitlePlace::Upper, TitlePlace::Lower}) {
    const BookBox area = TitlePlaceArea(layout, place);
    std::vector<size_t> oneLine, wrapped, rest;
    for (size_t i = 0; i < kTitleBlock.size(); ++i) {
      const TitleLine& line = kTitleBlock[i];
      if (line.place != place || !line.Fitted(settings, titlePage)) continue;
      (!line.wrapped ? oneLine : line.share > 0 ? wrapped : rest).push_back(i);
    }
    double used = 0;  // the height of the lines set so far
    if (!oneLine.empty()) {
      QStringList texts;
      double share = 1;
      double largest = std::numeric_limits<double>::max();
      for (const size_t i : oneLine) {
        texts << kTitleBlock[i].Text(settings, contents);
        share = std::min(share, kTitleBlock[i].share);
        largest = std::min(largest, kTitleBlock[i].points);
      }
      const double points = FittingPoints(texts, area.width, area.height * share, largest);
      for (size_t k = 0; k < oneLine.size() && points > 0; ++k) {
        set[oneLine[k]] = {points, {texts[k]}};
        used += LineHeight(points);
      }
    }
    const auto fit = [&](size_t i, double height) {
      const TitleLine& line = kTitleBlock[i];
      set[i] = FitWrapped(line.Text(settings, contents), area.width, height, line.points);
      if (!set[i].lines.isEmpty()) used += set[i].lines.size() * LineHeight(set[i].points);
    };
    for (const size_t i : wrapped) fit(i, area.height * kTitleBlock[i].share);
    const double left = area.height - used;
    for (const size_t i : rest) fit(i, left / rest.size());
  }
  return set;
}

}  // namespace

QString PuzzleHeading(const BookWords& words, const QString& k) {
  return QString::fromUtf8(words.maze) + u' ' + k;
}

BrokenText PuzzleLabel(const QString& number, const QString& columns, const QString& rows) {
  return {{QStringLiteral("No. ") + number, QStringLiteral("%1 × %2").arg(columns, rows)},
          QStringLiteral(" · ")};
}

BrokenText AnswerHeading(const BookWords& words, const QString& k, const QString& page) {
  return {{QString::fromUtf8(words.answer) + u' ' + k,
           QStringLiteral("（%1%2）").arg(page, QString::fromUtf8(words.page))},
          QString()};
}

BookType PlanBookType(const BookSettings& settings, const BookContents& contents,
                      const BookPages& pages, const BookSequence& sequence) {
  BookType type;
  const BookWords& words = BookWordsIn(settings.kana);
  const PageLayout puzzles = pages.Puzzles(settings);
  const PageLayout answers = pages.Answers(settings);
  const BookBox puzzleHeading = puzzles.Heading(0);
  const BookBox answerHeading = answers.Heading(0);

  const int columns =
      std::max({contents.firstColumns, contents.lastColumns, contents.largestColumns});
  const int rows = std::max({contents.firstRows, contents.lastRows, contents.largestRows});
  const BrokenText label = PuzzleLabel(WidestNumber(contents.first + contents.count - 1),
                                       WidestNumber(columns), WidestNumber(rows));
  // The heading takes what its label leaves, or what one line of label at the smallest size
  // would; a label is set no larger than its heading.
  const auto fit = [&](double largestLabel) {
    type.label = FitLines(label, puzzleHeading.width, puzzleHeading.height * 2 / 3, largestLabel);
    const double labelHeight = type.label.points > 0
                                   ? type.label.lines * LineHeight(type.label.points)
                                   : LineHeight(kSmallestPoints);
    type.puzzleHeading =
        FittingPoints({PuzzleHeading(words, WidestNumber(contents.count))}, puzzleHeading.width,
                      puzzleHeading.height - labelHeight, kHeadingPoints);
  };
  fit(kLabelPoints);
  if (type.puzzleHeading > 0 && type.label.points > type.puzzleHeading) fit(type.puzzleHeading);
  type.answerHeading =
      FitLines(AnswerHeading(words, WidestNumber(contents.count), WidestNumber(sequence.pageCount)),
               answerHeading.width, answerHeading.height, kHeadingPoints);
  const BookBox foot = puzzles.Foot();
  type.foot =
      FittingPoints({WidestNumber(sequence.pageCount)}, foot.width, foot.height, kFootPoints);
  const BookBox name = puzzles.NameLine();
  type.nameLine = FittingPoints({QString::fromUtf8(words.name), QString::fromUtf8(words.date)},
                                name.width / kNameLineShares, name.height / 2, kNamePoints);
  type.titleBlock = FitTitleBlock(settings, contents, puzzles, sequence.titlePages > 0);
  return type;
}
