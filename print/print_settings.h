// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QSettings;

// Everything the teacher's form holds, as the form shows it: a worksheet by default (A4, four
// mazes a page, a name line, the answers after).
struct PrintSettings {
  int columns = 10;
  int rows = 10;
  bool progression = false;  // the mazes grow to the last size through the book
  int lastColumns = 15;
  int lastRows = 15;
  int count = 4;
  int first = 1;                           // the number of the first maze in the sequence
  int perPage = 4;                         // 1, 2, 4, 6 or 9
  int answersPerPage = kAutomaticAnswers;  // 1, 2, 4, 6, 9, or one of the two below
  QString paper = QStringLiteral("a4");    // a named paper, or empty for the own size
  double paperWidth = 210;                 // the own size in millimetres
  double paperHeight = 297;
  int orientation = kAutomaticOrientation;
  QString design = QStringLiteral("YELLOMAP");  // a built-in design, or a bitmap file's path
  QString title;
  QString author;
  bool nameLine = true;
  bool kana = false;  // the book's own words in hiragana, for the lower grades
  bool twoSided = false;
  bool grayscale = false;  // the pictures in grays, for a black-and-white printer
  double gutter = 0;
  double margin = 15;

  static constexpr int kAutomaticAnswers = 0;  // four a page, or one for large mazes
  static constexpr int kNoAnswers = -1;        // the puzzles alone
  static constexpr int kAutomaticOrientation = 0;
  static constexpr int kPortrait = 1;
  static constexpr int kLandscape = 2;

  bool operator==(const PrintSettings&) const = default;
};

// The last settings kept in `store`; each value that is missing, of another type or out of its
// range is the default's, and a store that cannot be read (damaged, foreign) gives the defaults.
PrintSettings LoadPrintSettings(const QSettings& store);
void SavePrintSettings(QSettings& store, const PrintSettings& settings);
