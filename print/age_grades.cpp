// SPDX-License-Identifier: MIT
#include "print/age_grades.h"

#include <QCoreApplication>

const std::vector<AgeGrade>& AgeGrades() {
  // Cells of at least 6 mm on A4 for the youngest, shrinking to about 3 mm by the last years;
  // hiragana until kanji are learnt in the first years of school.
  static const std::vector<AgeGrade> grades = {
      {QT_TRANSLATE_NOOP("AgeGrades", "Ages 3–4"), 5, 5, 7, 7, 2, true},
      {QT_TRANSLATE_NOOP("AgeGrades", "Ages 4–5"), 6, 6, 10, 10, 2, true},
      {QT_TRANSLATE_NOOP("AgeGrades", "Ages 5–6"), 8, 8, 13, 13, 2, true},
      {QT_TRANSLATE_NOOP("AgeGrades", "Grades 1–2"), 12, 12, 18, 18, 2, true},
      {QT_TRANSLATE_NOOP("AgeGrades", "Grades 3–4"), 15, 15, 24, 24, 4, false},
      {QT_TRANSLATE_NOOP("AgeGrades", "Grades 5–6"), 24, 24, 36, 36, 2, false},
  };
  return grades;
}

QString AgeGrade::Label() const { return QCoreApplication::translate("AgeGrades", label); }

PrintSettings WithAgeGrade(PrintSettings settings, const AgeGrade& grade) {
  settings.columns = grade.columns;
  settings.rows = grade.rows;
  settings.lastColumns = grade.lastColumns;
  settings.lastRows = grade.lastRows;
  settings.progression = true;
  settings.perPage = grade.perPage;
  settings.kana = grade.kana;
  return settings;
}
