// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>
#include <variant>
#include <vector>

class PictureSheet;

// The designs the form offers: the five built in, by their names in the window's Design menu,
// and a bitmap file of one's own as the window's その他 takes it.
struct DesignChoice {
  const char* resource;  // the built-in sheet's name, korvane-maze's --design
  QString label;
};
const std::vector<DesignChoice>& BuiltInDesignChoices();

// The sheet of a built-in design by name or of a bitmap file, or why it cannot be used, in
// Japanese. A file too small to be a sheet is refused here: the teacher chose it.
std::variant<std::shared_ptr<const PictureSheet>, QString> LoadDesignSheet(const QString& design);
