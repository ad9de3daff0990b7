// SPDX-License-Identifier: MIT
#include "print/age_grades.h"

const std::vector<AgeGrade>& AgeGrades() {
  // Cells of at least 6 mm on A4 for the youngest, shrinking to about 3 mm by the last years.
  static const std::vector<AgeGrade> grades = {
      {QStringLiteral("3・4歳"), 5, 5, 7, 7, 2},
      {QStringLiteral("4・5歳"), 6, 6, 10, 10, 2},
      {QStringLiteral("5・6歳"), 8, 8, 13, 13, 2},
      {QStringLiteral("小学1・2年"), 12, 12, 18, 18, 2},
      {QStringLiteral("小学3・4年"), 15, 15, 24, 24, 4},
      {QStringLiteral("小学5・6年"), 24, 24, 36, 36, 2},
  };
  return grades;
}

PrintSettings WithAgeGrade(PrintSettings settings, const AgeGrade& grade) {
  settings.columns = grade.columns;
  settings.rows = grade.rows;
  settings.lastColumns = grade.lastColumns;
  settings.lastRows = grade.lastRows;
  settings.progression = true;
  settings.perPage = grade.perPage;
  return settings;
}
