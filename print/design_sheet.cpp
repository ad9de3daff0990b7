// SPDX-License-Identifier: MIT
#include "print/design_sheet.h"

#include "base/built_in_designs.h"
#include "base/exception.h"
#include "picture/picture_files.h"
#include "picture/sheet_check.h"
#include "toolkit/graphics.h"

const std::vector<DesignChoice>& BuiltInDesignChoices() {
  // The window's Design menu, in its order and words.
  static const std::vector<DesignChoice> choices = {
      {"BLACKMAP", QStringLiteral("細 白黒")}, {"LINEMAP", QStringLiteral("小 線画")},
      {"YELLOMAP", QStringLiteral("中 黄丸")}, {"CASLEMAP", QStringLiteral("大 城壁")},
      {"GREENMAP", QStringLiteral("巨 緑色")},
  };
  return choices;
}

std::variant<std::shared_ptr<const PictureSheet>, QString> LoadDesignSheet(const QString& design) {
  const std::string name = design.toStdString();
  TBitmap chosen;
  TBitmap tiles;
  int tileSize = 0;
  try {
    if (IsBuiltInSheet(name)) {
      chosen.LoadFromResourceName(name);
    } else {
      chosen.LoadFromFile(name);
    }
    if (!AdoptTileSheet(chosen, tiles, tileSize)) {
      return QStringLiteral(
                 "%1 は小さすぎてデザインになりません（高さ %2 ピクセル、デザインは"
                 "20 ピクセル以上）。")
          .arg(design)
          .arg(chosen.Height());
    }
    return std::make_shared<const PictureSheet>(tiles, tileSize);
  } catch (const EOutOfMemory&) {
    throw;
  } catch (const Exception& e) {
    return QString::fromStdString(e.Message());
  }
}
