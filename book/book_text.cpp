// SPDX-License-Identifier: MIT
#include "book/book_text.h"

#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/shown_text.h"
#include "book/book_font.h"

namespace {

// Text is measured from the font's design metrics at this many pixels to the em, in proportion
// to the size; a line must fit with this share to spare, for the writer's own rounding.
constexpr double kMeasuredPixels = 1000;
constexpr double kSpare = 1.02;
constexpr double kMillimetresPerPoint = 25.4 / 72;

const QRawFont& MeasuringFont() {
  static const QRawFont font = [] {
    QRawFont raw = QRawFont::fromFont(BookFont(12));
    raw.setPixelSize(kMeasuredPixels);
    return raw;
  }();
  return font;
}

// The measuring font of a character the book's font lacks: its fallback's (FallbackFamily), or
// the book's own where none has it.
QRawFont MeasuringFontFor(char32_t c) {
  static std::mutex mutex;
  static std::map<QString, QRawFont> fonts;
  const std::optional<QString> family = FallbackFamily(c);
  if (!family) return MeasuringFont();
  const std::lock_guard<std::mutex> lock(mutex);
  auto [font, added] = fonts.try_emplace(*family);
  if (added) {
    QFont fallback(*family);
    fallback.setHintingPreference(QFont::PreferNoHinting);
    font->second = QRawFont::fromFont(fallback);
    font->second.setPixelSize(kMeasuredPixels);
  }
  return font->second;
}

// The advance of each character of text in pixels of the measuring fonts: the book's font's, and
// a fallback's for a character it lacks, as Qt draws them.
double AdvancePixels(const QString& text) {
  const auto sum = [](const QRawFont& font, const QString& part) {
    const QList<quint32> glyphs = font.glyphIndexesForString(part);
    double pixels = 0;
    for (const QPointF& advance :
         font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics)) {
      pixels += advance.x();
    }
    return std::pair{pixels, glyphs.contains(0)};
  };
  const QRawFont& font = MeasuringFont();
  const auto [pixels, lacking] = sum(font, text);
  if (!lacking) return pixels;
  double mixed = 0;
  for (const char32_t c : text.toUcs4()) {
    const QString character = QString::fromUcs4(&c, 1);
    mixed += sum(font.supportsCharacter(c) ? font : MeasuringFontFor(c), character).first;
  }
  return mixed;
}

double Millimetres(double pixels, double points) {
  return pixels / kMeasuredPixels * points * kMillimetresPerPoint;
}

bool Fits(const QString& text, double points, double width) {
  return TextWidth(text, points) * kSpare <= width;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters a line may not begin with, and characters it may not end with.
bool ClosesLine(char32_t c) {
  static const std::u32string kClosing =
      U"、。，．・：；？！ー）」』】〕〉》｝］ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〜…";
  return kClosing.find(c) != std::u32string::npos;
}
bool OpensLine(char32_t c) {
  static const std::u32string kOpening = U"（「『【〔〈《｛［";
  return kOpening.find(c) != std::u32string::npos;
}

// Pieces of text between which a line may break; a space ends its piece.
std::vector<std::u32string> Pieces(const std::u32string& text) {
  std::vector<std::u32string> pieces;
  std::u32string piece;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
    piece += c;
    const bool between = next != 0 && (IsCjk(c) || IsCjk(next)) && !ClosesLine(next) &&
                         !OpensLine(c) && next != U' ';
    if (c == U' ' || between) {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

QString Trimmed(const std::u32string& line) {
  std::u32string text = line;
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Text broken into lines no wider than width: at spaces first, and, when breakInside, between
// the pieces of a word that does not fit a line of its own.
QStringList WrapUnits(const QString& text, double points, double width, bool breakInside) {
  // Words, each with the space after it.
  std::vector<std::u32string> units;
  std::u32string word;
  const std::u32string all = text.toStdU32String();
  for (size_t i = 0; i < all.size(); ++i) {
    word += all[i];
    if (all[i] != U' ' && i + 1 < all.size()) continue;
    if (breakInside && !Fits(Trimmed(word), points, width)) {
      for (const std::u32string& piece : Pieces(word)) units.push_back(piece);
    } else {
      units.push_back(word);
    }
    word.clear();
  }
  QStringList lines;
  std::u32string line;
  for (const std::u32string& unit : units) {
    if (!line.empty() && !Fits(Trimmed(line + unit), points, width)) {
      lines.push_back(Trimmed(line));
      line.clear();
    }
    line += unit;
  }
  if (!line.empty() || lines.empty()) lines.push_back(Trimmed(line));
  return lines;
}

}  // namespace

double TextWidth(const QString& text, double points) {
  return Millimetres(AdvancePixels(text), points);
}

double LineHeight(double points) {
  const QRawFont& font = MeasuringFont();
  return Millimetres(font.ascent() + font.descent(), points);
}

double FittingPoints(const QStringList& texts, double width, double height, double largest) {
  for (int tenths = static_cast<int>(std::floor(largest * 10)); tenths >= kSmallestPoints * 10;
       --tenths) {
    const double points = tenths / 10.0;
    if (LineHeight(points) > height) continue;
    if (std::all_of(texts.begin(), texts.end(),
                    [&](const QString& text) { return Fits(text, points, width); })) {
      return points;
    }
  }
  return 0;
}

LinesSetting FitLines(const BrokenText& text, double width, double height, double largest) {
  for (const int lines : {1, static_cast<int>(text.parts.size())}) {
    const double points = FittingPoints(text.Lines(lines), width, height / lines, largest);
    if (points > 0) return {points, lines};
  }
  return {};
}

QStringList WrapText(const QString& text, double points, double width) {
  return WrapUnits(text, points, width, true);
}

WrappedText FitWrapped(const QString& text, double width, double height, double largest) {
  const double widthOfAPoint = TextWidth(text, 1);
  // Text with spaces breaks at them alone where any size lets it; inside its words only where
  // none does.
  for (const bool breakInside : {false, true}) {
    if (!breakInside && !text.contains(u' ')) continue;
    for (int halves = static_cast<int>(std::floor(largest * 2)); halves >= kSmallestPoints * 2;
         --halves) {
      const double points = halves / 2.0;
      // Lines no higher than the font's own line height, which leaves no gap to spare.
      const int room = static_cast<int>(height / LineHeight(points));
      // Fewer lines than the whole text's width asks for cannot hold it.
      if (room < 1 || widthOfAPoint * points > width * room) continue;
      const QStringList lines = WrapUnits(text, points, width, breakInside);
      if (lines.size() <= room && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return Fits(line, points, width);
          })) {
        return {points, lines};
      }
    }
  }
  return {};
}

std::string CharactersNotShown(const std::string& text) {
  const QRawFont& font = MeasuringFont();
  return CharactersNotShown(
      text, [&](char32_t c) { return font.supportsCharacter(c) || FallbackFamily(c); });
}

std::optional<BookRefusal> CheckBookText(BookSetting setting, const std::string& text) {
  if (const std::string missing = CharactersNotShown(text); !missing.empty()) {
    return BookRefusal{.setting = setting, .rule = BookRule::TextNotShown, .characters = missing};
  }
  const std::u32string characters = QString::fromStdString(text).toStdU32String();
  const bool onlySpaces = std::all_of(characters.begin(), characters.end(), [](char32_t c) {
    return QChar::isSpace(c) || IsInvisibleCharacter(c);
  });
  if (!text.empty() && onlySpaces) {
    return BookRefusal{.setting = setting, .rule = BookRule::TextOnlySpaces};
  }
  return std::nullopt;
}
