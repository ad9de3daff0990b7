// SPDX-License-Identifier: MIT
#include "print/design_sheet.h"

#include "base/built_in_designs.h"
#include "base/exception.h"
#include "picture/picture_files.h"

const std::vector<DesignChoice>& BuiltInDesignChoices() {
  // The window's Design menu, in its order and words: one choice a row of the designs table.
  static const std::vector<DesignChoice> choices = [] {
    std::vector<DesignChoice> rows;
    for (const BuiltInDesign& design : kBuiltInDesigns) {
      rows.push_back({design.resource, QString::fromUtf8(design.caption)});
    }
    return rows;
  }();
  return choices;
}

std::variant<std::shared_ptr<const PictureSheet>, QString> LoadDesignSheet(const QString& design) {
  int height = 0;
  try {
    // A null sheet with no exception means the bitmap is too small; height then holds its height
    // in pixels for the message.
    if (std::shared_ptr<const PictureSheet> sheet = LoadPictureSheet(design.toStdString(), height)) {
      return sheet;
    }
    return QStringLiteral("%1 は小さすぎてデザインになりません（高さ %2 ピクセル、デザインは"
                          "20 ピクセル以上）。")
        .arg(design)
        .arg(height);
  } catch (const EOutOfMemory&) {
    // Running out of memory is passed on, not made a message; this handler must stay before the
    // one for Exception.
    throw;
  } catch (const Exception& e) {
    return QString::fromStdString(e.Message());
  }
}
