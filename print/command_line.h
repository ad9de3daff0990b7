// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "print/print_settings.h"

// The korvane-maze command that writes the same book to `file`, for a shell: options at their
// defaults are left out, and words the shell would split or read are quoted.
QString KorvaneMazeCommand(const PrintSettings& settings, const QString& file);
