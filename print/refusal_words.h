// SPDX-License-Identifier: MIT
#pragma once

#include "print/print_field.h"

struct BookRefusal;
struct BookWarning;

// A refusal of the book in the form's words: the field to change, and what to change, by the
// labels the teacher sees.
FieldRefusal InFieldNames(const BookRefusal& refusal);
// A warning of the book (it is made, but cells are narrow, art is near the trim ...) the same way.
FieldRefusal InFieldNames(const BookWarning& warning);
