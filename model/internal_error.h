// SPDX-License-Identifier: MIT
#pragma once

#include "base/exception.h"

// The maze model's consistency checks raise this; no ordinary input reaches them.
[[noreturn]] inline void ThrowInternalError() { throw Exception("バグです。"); }
