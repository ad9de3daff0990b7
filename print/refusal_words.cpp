// SPDX-License-Identifier: MIT
#include "print/refusal_words.h"

#include "base/decimal_text.h"
#include "book/book_font.h"
#include "book/book_rules.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace {

// Turns the book layer's refusals and warnings into FieldRefusal values for the form. Each
// InFieldNames pairs the form field that FieldOf maps from the record's BookSetting with a
// sentence from the matching Words overload. Words picks its message by rule or caution and fills
// the placeholders from the record's numbers through small helpers. NoAnswers is reported against
// the answers-a-page field, and Grayscale against no field. All text is translated in the
// "RefusalWords" context.
PrintField FieldOf(BookSetting setting) {
  switch (setting) {
    case BookSetting::None: return PrintField::None;
    case BookSetting::Sizes: return PrintField::Sizes;
    case BookSetting::Paper: return PrintField::Paper;
    case BookSetting::Orientation: return PrintField::Orientation;
    case BookSetting::PerPage: return PrintField::PerPage;
    case BookSetting::AnswersPerPage: return PrintField::AnswersPerPage;
    case BookSetting::Title: return PrintField::Title;
    case BookSetting::Author: return PrintField::Author;
    case BookSetting::Margin: return PrintField::Margin;
    case BookSetting::TwoSided: return PrintField::TwoSided;
    case BookSetting::Gutter: return PrintField::Gutter;
    case BookSetting::NameLine: return PrintField::NameLine;
    case BookSetting::Kana: return PrintField::Kana;
    case BookSetting::NoAnswers: return PrintField::AnswersPerPage;
    case BookSetting::Grayscale: return PrintField::None;
  }
  // Reached only if the setting holds a value that no case names; such a message is then tied to
  // no field.
  return PrintField::None;
}

// Millimetre values go through DecimalText, so every message writes them the same way.
QString Number(double value) { return QString::fromStdString(DecimalText(value)); }

// The cast truncates toward zero, so a limit of 7.9 points reads "7".
QString Points(double points) { return QString::number(static_cast<int>(points)); }

QString MazesAPage(BookSetting setting) {
  return setting == BookSetting::AnswersPerPage
             ? QCoreApplication::translate("RefusalWords", "Answers a page")
             : QCoreApplication::translate("RefusalWords", "Mazes a page");
}

QString TitleOrAuthor(BookSetting setting) {
  return setting == BookSetting::Author ? QCoreApplication::translate("RefusalWords", "Author")
                                        : QCoreApplication::translate("RefusalWords", "Title");
}

// What gives a maze more room, and only what would help: fewer mazes a page when there are
// several, a smaller margin when there is one.
QString MoreRoomWays(int mazes, double margin) {
  // For 4 mazes and a 10 mm margin this gives "fewer mazes a page, or a larger paper, or a smaller
  // margin". For 1 maze and no margin it gives only "a larger paper", the one way always offered.
  QStringList ways;
  if (mazes > 1) ways << QCoreApplication::translate("RefusalWords", "fewer mazes a page");
  ways << QCoreApplication::translate("RefusalWords", "a larger paper");
  if (margin > 0) ways << QCoreApplication::translate("RefusalWords", "a smaller margin");
  return ways.join(QCoreApplication::translate("RefusalWords", ", or "));
}

// Wraps the ways in a closing sentence that MazesTooSmall and HeadingsDoNotFit append as their
// last placeholder.
QString MoreRoom(int mazes, double margin) {
  return QCoreApplication::translate("RefusalWords", "With %1 they fit.")
      .arg(MoreRoomWays(mazes, margin));
}

// The words of the rule; every message names what to change.
QString Words(const BookRefusal& r) {
  // Every rule returns from its own case; the translated template keeps its placeholders so
  // translators can reorder them.
  switch (r.rule) {
    case BookRule::PaperSideNotAboveZero:
      return QCoreApplication::translate("RefusalWords",
                                         "Make the paper's width and height more than 0 mm.");
    case BookRule::PaperSideTooLong:
      return QCoreApplication::translate("RefusalWords", "Make the paper's sides %1 mm at most.")
          .arg(Number(r.limit));
    case BookRule::NotMazesAPage:
      return QCoreApplication::translate("RefusalWords", "Choose %1 from 1, 2, 4, 6 and 9.")
          .arg(MazesAPage(r.setting));
    case BookRule::NegativeMillimetres:
      return QCoreApplication::translate("RefusalWords", "Make the %1 0 mm or more.")
          .arg(r.setting == BookSetting::Gutter
                   ? QCoreApplication::translate("RefusalWords", "gutter")
                   : QCoreApplication::translate("RefusalWords", "margin"));
    // The multi-argument arg fills %1 to %6 by number, not by where they stand, so %5 may come
    // before %3 in the text. With no gutter, the gutter clause and its advice both drop out, and
    // r.height picks which side of the paper is named.
    case BookRule::MarginsLeaveTooLittle:
      return QCoreApplication::translate(
                 "RefusalWords",
                 "A margin of %1 mm%2 leaves less than %5 mm of the paper's %3 "
                 "of %4 mm. %6")
          .arg(Number(r.margin),
               r.gutter > 0 ? QCoreApplication::translate("RefusalWords", " and a gutter of %1 mm")
                                  .arg(Number(r.gutter))
                            : QString(),
               r.height ? QCoreApplication::translate("RefusalWords", "height")
                        : QCoreApplication::translate("RefusalWords", "width"),
               Number(r.length), Number(r.limit),
               r.gutter > 0 ? QCoreApplication::translate(
                                  "RefusalWords",
                                  "Make the margin or the gutter smaller, or the paper larger.")
                            : QCoreApplication::translate(
                                  "RefusalWords", "Make the margin smaller, or the paper larger."));
    // Casting the limit to qlonglong prints it as a whole count rather than in a floating-point
    // format.
    case BookRule::TooManyCells:
      return QCoreApplication::translate("RefusalWords",
                                         "%1×%2 cells are too many. A maze has %3 cells at most.")
          .arg(r.size.columns)
          .arg(r.size.rows)
          .arg(static_cast<qlonglong>(r.limit));
    // kBookFontName is read as Latin-1 text.
    case BookRule::FontMissing:
      return QCoreApplication::translate("RefusalWords",
                                         "The book's font %1 is not installed (the Debian "
                                         "package fonts-ipafont-gothic).")
          .arg(QString::fromLatin1(kBookFontName));
    case BookRule::PicturesTooLarge:
      return QCoreApplication::translate(
                 "RefusalWords",
                 "The picture of a maze of %1×%2 cells is too large in this design (cells of %3 "
                 "pixels). Choose mazes of %4 cells at most, or a design of smaller cells.")
          .arg(r.size.columns)
          .arg(r.size.rows)
          .arg(r.tileSize)
          .arg(static_cast<qlonglong>(r.limit));
    // The offending characters come as a std::string and are read as UTF-8 by fromStdString.
    case BookRule::TextNotShown:
      return QCoreApplication::translate("RefusalWords", "%1: %2 cannot be printed.")
          .arg(TitleOrAuthor(r.setting), QString::fromStdString(r.characters));
    case BookRule::TextOnlySpaces:
      return QCoreApplication::translate("RefusalWords",
                                         "%1 holds only spaces. Write some text, or leave it "
                                         "empty.")
          .arg(TitleOrAuthor(r.setting));
    case BookRule::TitleDoesNotFit:
      return QCoreApplication::translate("RefusalWords",
                                         "The title does not fit on the page even at %1 points. "
                                         "Choose a shorter title, or a larger paper.")
          .arg(Points(r.limit));
    // Each chained single arg fills the lowest remaining placeholder: the setting's label takes %1
    // and the maze count %2. The last call then fills %3, %4 and %5 together.
    case BookRule::MazesTooSmall:
      return QCoreApplication::translate(
                 "RefusalWords", "With %1 at %2, the mazes are only %3 mm, less than %4 mm. %5")
          .arg(MazesAPage(r.setting))
          .arg(r.mazes)
          .arg(Number(r.length), Number(r.limit), MoreRoom(r.mazes, r.margin));
    case BookRule::HeadingsDoNotFit:
      return QCoreApplication::translate(
                 "RefusalWords", "With %1 at %2, the headings do not fit even at %3 points. %4")
          .arg(MazesAPage(r.setting))
          .arg(r.mazes)
          .arg(Points(r.limit), MoreRoom(r.mazes, r.margin));
    case BookRule::PageTextDoesNotFit:
      return QCoreApplication::translate("RefusalWords",
                                         "The page numbers and the name line do not fit even at "
                                         "%1 points. Choose a larger paper or a smaller margin.")
          .arg(Points(r.limit));
  }
  // An empty message for a rule outside the cases above.
  return {};
}

QString Words(const BookWarning& w) {
  switch (w.caution) {
    // Unlike MazesTooSmall, the ways are set inside the sentence's own wording rather than through
    // MoreRoom.
    case BookCaution::NarrowCells:
      return QCoreApplication::translate(
                 "RefusalWords",
                 "The cells are %1 mm, narrower than a pencil's line (%2 mm). Choose %3, or "
                 "smaller mazes.")
          .arg(Number(w.size), Number(w.limit), MoreRoomWays(w.mazes, w.margin));
    case BookCaution::PagesTurned:
      return QCoreApplication::translate("RefusalWords",
                                         "The paper is turned to landscape for the mazes to fit. "
                                         "To keep it portrait, choose portrait orientation.");
    case BookCaution::NearTheTrim:
      return QCoreApplication::translate(
                 "RefusalWords",
                 "The mazes are only %1 mm from the paper's edge and may be cut by the printer. "
                 "Make the margin %2 mm or more.")
          .arg(Number(w.size), Number(w.limit));
    // w.pages fills %1 although %2 is written first; placeholders are filled by number.
    case BookCaution::NarrowGutter:
      return QCoreApplication::translate(
                 "RefusalWords",
                 "An inner margin of %2 mm is too narrow for a book of %1 pages (%3 mm or more). "
                 "Make the gutter %4 mm or more.")
          .arg(w.pages)
          .arg(Number(w.size), Number(w.limit), Number(std::ceil(w.needed * 10 - 1e-9) / 10));
  }
  return {};
}

}  // namespace

// Warnings are sent to the field of their own setting; PagesTurned and the other cautions reuse
// FieldOf unchanged.
FieldRefusal InFieldNames(const BookWarning& warning) {
  return {FieldOf(warning.setting), Words(warning)};
}

FieldRefusal InFieldNames(const BookRefusal& refusal) {
  return {FieldOf(refusal.setting), Words(refusal)};
}
