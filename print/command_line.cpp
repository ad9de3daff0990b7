// SPDX-License-Identifier: MIT
#include "print/command_line.h"

#include <QRegularExpression>
#include <QStringList>

#include "base/decimal_text.h"

namespace {

// As the shell reads it back: plain words as they are, anything else in single quotes.
QString Quoted(const QString& word) {
  // Words made only of these characters need no quotes, e.g. a4, 15 or out/maze.pdf; a space, a
  // quote or a non-ASCII letter sends the word to quotes.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=+,-]+$"));
  if (plain.match(word).hasMatch()) return word;
  QString quoted = word;
  // Inside single quotes only the quote itself is special, so each ' becomes '\'' (close, escaped
  // quote, reopen): it's gives 'it'\''s'.
  quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString Millimetres(double value) { return QString::fromStdString(DecimalText(value)); }

}  // namespace

// An option is written only where the setting differs from what korvane-maze assumes without it;
// the sizes come last as plain words.
QString KorvaneMazeCommand(const PrintSettings& s, const QString& file) {
  // korvane-maze's defaults: one maze from the first, YELLOMAP, A4 turned for the mazes, one
  // puzzle a page, answers four a page, margins of 15 mm.
  PrintSettings cli;
  // These two differ from the form's defaults (4 and 4), so the form's own default count and mazes
  // a page are written as --count 4 and --per-page 4.
  cli.count = 1;
  cli.perPage = 1;
  QStringList words{QStringLiteral("korvane-maze")};
  const auto add = [&words](const char* option, const QString& value = {}) {
    words << QLatin1String(option);
    // The default value is a null string, which marks an option with no word after it, like
    // --grayscale.
    if (!value.isNull()) words << Quoted(value);
  };
  if (s.first != cli.first) add("--first", QString::number(s.first));
  if (s.count != cli.count) add("--count", QString::number(s.count));
  if (s.design != cli.design) add("--design", s.design);
  if (s.grayscale) add("--grayscale");
  if (!s.paper.isEmpty() && s.paper != cli.paper) add("--paper", s.paper);
  // An own size is always written, as width x height in millimetres, e.g. 100x150mm.
  if (s.paper.isEmpty()) {
    add("--paper", Millimetres(s.paperWidth) + QLatin1Char('x') + Millimetres(s.paperHeight) +
                       QLatin1String("mm"));
  }
  if (s.orientation == PrintSettings::kPortrait) add("--orientation", QStringLiteral("portrait"));
  if (s.orientation == PrintSettings::kLandscape) {
    add("--orientation", QStringLiteral("landscape"));
  }
  if (s.perPage != cli.perPage) add("--per-page", QString::number(s.perPage));
  // Automatic answers (0) and automatic orientation add no option.
  if (s.answersPerPage > 0) add("--answers-per-page", QString::number(s.answersPerPage));
  if (s.answersPerPage == PrintSettings::kNoAnswers) add("--no-answers");
  if (!s.title.isEmpty()) add("--title", s.title);
  if (!s.author.isEmpty()) add("--author", s.author);
  if (s.margin != cli.margin) add("--margin", Millimetres(s.margin));
  if (s.twoSided) add("--two-sided");
  if (s.gutter != cli.gutter) add("--gutter", Millimetres(s.gutter));
  if (s.nameLine) add("--name-line");
  if (s.kana) add("--kana");
  add("--book", file);
  words << QString::number(s.columns) << QString::number(s.rows);
  // The last size follows only when the mazes grow; without progression it is left out.
  if (s.progression) words << QString::number(s.lastColumns) << QString::number(s.lastRows);
  return words.join(QLatin1Char(' '));
}
