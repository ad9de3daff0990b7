// SPDX-License-Identifier: MIT
#include "book/book_font.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <map>
#include <memory>
#include <mutex>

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

// fontconfig's fonts in the order it falls back through for the book's font: the fonts that
// have more of the characters come as that font's substitutes would (Japanese first).
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
FontSet FallbackOrder() {
  const auto pattern =
      std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>(FcPatternCreate(), FcPatternDestroy);
  if (!pattern) return {nullptr, FcFontSetDestroy};
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kBookFontName));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultMatch;
  return {FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy};
}

// The first family name of a listed font that Qt knows it by.
std::optional<QString> QtFamilyOf(FcPattern* font) {
  FcChar8* value = nullptr;
  QStringList names;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    names.push_back(QString::fromUtf8(reinterpret_cast<const char*>(value)));
  }
  for (const QString& name : names) {
    if (names.contains(QFontInfo(QFont(name)).family())) return name;
  }
  return std::nullopt;
}

// The fallbacks found so far, in order, and the answer for each character asked about.
struct Fallbacks {
  std::mutex mutex;
  FontSet order{nullptr, FcFontSetDestroy};
  bool ordered = false;
  QStringList families;
  std::map<char32_t, std::optional<QString>> found;
};
Fallbacks& TheFallbacks() {
  static Fallbacks fallbacks;
  return fallbacks;
}

}  // namespace

std::optional<QString> FallbackFamily(char32_t c) {
  Fallbacks& fallbacks = TheFallbacks();
  const std::lock_guard<std::mutex> lock(fallbacks.mutex);
  if (const auto known = fallbacks.found.find(c); known != fallbacks.found.end()) {
    return known->second;
  }
  if (!fallbacks.ordered) fallbacks.order = FallbackOrder(), fallbacks.ordered = true;
  std::optional<QString> family;
  for (int i = 0; fallbacks.order && i < fallbacks.order->nfont && !family; ++i) {
    FcPattern* font = fallbacks.order->fonts[i];
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
        !FcCharSetHasChar(characters, c)) {
      continue;
    }
    family = QtFamilyOf(font);
  }
  if (family && !fallbacks.families.contains(*family)) fallbacks.families.push_back(*family);
  fallbacks.found.emplace(c, family);
  return family;
}

std::optional<QString> BookFontFamily() {
  static const std::optional<QString> family = LookUp();
  return family;
}

QFont BookFont(double points) {
  QStringList families{BookFontFamily().value_or(QString::fromLatin1(kBookFontName))};
  {
    Fallbacks& fallbacks = TheFallbacks();
    const std::lock_guard<std::mutex> lock(fallbacks.mutex);
    families += fallbacks.families;
  }
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}
