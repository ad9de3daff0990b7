// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The fields of the form that a refusal can point at.
enum class PrintField {
  None,  // nothing in the form can help (the book's font is missing)
  Sizes,
  Count,
  Design,
  Paper,
  Orientation,
  PerPage,
  AnswersPerPage,
  Title,
  Author,
  Margin,
  TwoSided,
  Gutter,
  NameLine,
};

// What keeps the book from being made, in Japanese, shown beside its field.
struct FieldRefusal {
  PrintField field = PrintField::None;
  QString message;
};
