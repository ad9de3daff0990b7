// SPDX-License-Identifier: MIT
#include "book/book_type.h"

#include <QStringList>
#include <algorithm>

namespace {

QString SizeText(int columns, int rows) { return QStringLiteral("%1 × %2").arg(columns).arg(rows); }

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

QString ContentsCount(const BookWords& words, const BookContents& contents) {
  return QStringLiteral("%1 %2 %3")
      .arg(QString::fromUtf8(words.maze))
      .arg(contents.count)
      .arg(QString::fromUtf8(words.mazes));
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
  const BookBox below = puzzles.ContentsArea();
  type.contents = FittingPoints({ContentsCount(words, contents), ContentsSizes(contents)},
                                below.width, below.height / 4, kContentsPoints);
  if (sequence.titlePages > 0) {
    const BookBox area = puzzles.TitleArea();
    type.title =
        FitWrapped(QString::fromStdString(settings.title), area.width, area.height, kTitlePoints);
  }
  return type;
}
