// SPDX-License-Identifier: MIT
#include "book/book_font.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <memory>

const char kBookFontName[] = "IPAPGothic";

namespace {

// An installed font one of whose family names is `family`: its file and all its names.
struct InstalledFont {
  QString file;
  QStringList names;
};

InstalledFont FindFont(const char* family) {
  const auto pattern =
      std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>(FcPatternCreate(), FcPatternDestroy);
  const auto objects = std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)>(
      FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr), FcObjectSetDestroy);
  if (!pattern || !objects) return {};
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  // A listed font matches when any of its family names does, whatever the locale's order.
  const auto fonts = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>(
      FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
  if (!fonts || fonts->nfont == 0) return {};
  InstalledFont found;
  FcChar8* value = nullptr;
  if (FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &value) == FcResultMatch) {
    found.file = QString::fromUtf8(reinterpret_cast<const char*>(value));
  }
  for (int i = 0; FcPatternGetString(fonts->fonts[0], FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    found.names.push_back(QString::fromUtf8(reinterpret_cast<const char*>(value)));
  }
  return found;
}

std::optional<QString> LookUp() {
  const InstalledFont font = FindFont(kBookFontName);
  if (font.file.isEmpty()) return std::nullopt;
  const int id = QFontDatabase::addApplicationFont(font.file);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || families.isEmpty()) return std::nullopt;
  // Qt may report the font under any of its names (the locale's first), but under no other
  // font's.
  if (!font.names.contains(QFontInfo(QFont(families.front())).family())) return std::nullopt;
  return families.front();
}

}  // namespace

std::optional<QString> BookFontFamily() {
  static const std::optional<QString> family = LookUp();
  return family;
}

QFont BookFont(double points) {
  QFont font(BookFontFamily().value_or(QString::fromLatin1(kBookFontName)));
  font.setPointSizeF(points);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}
