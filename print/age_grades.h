// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "print/print_settings.h"

// Mazes graded by age as Japanese maze drills are: the size of the first maze and of the last,
// growing through the book, and how many a page, so that on A4 the corridors stay wide enough
// for the pencil of a child of that age.
struct AgeGrade {
  QString label;  // 3・4歳
  int columns;
  int rows;
  int lastColumns;
  int lastRows;
  int perPage;
};
const std::vector<AgeGrade>& AgeGrades();

// The settings with the grade's sizes, progression and mazes a page; the rest as they were.
PrintSettings WithAgeGrade(PrintSettings settings, const AgeGrade& grade);
