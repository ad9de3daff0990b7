// SPDX-License-Identifier: MIT
#pragma once

#include "print/print_field.h"

struct BookRefusal;

// A refusal of the book in the form's words: the field to change, and what to change, by the
// labels the teacher sees.
FieldRefusal InFieldNames(const BookRefusal& refusal);
