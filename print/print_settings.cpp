// SPDX-License-Identifier: MIT
#include "print/print_settings.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

namespace {

// The widest ranges the form allows; the book's own rules judge the rest.
constexpr int kLargestSide = 4096;
// The same bounds as the form's boxes, so nothing loaded lies beyond what the form can show.
constexpr int kLargestCount = 10000;
constexpr int kLargestFirst = 1000000000;
constexpr double kLargestMillimetres = 5080;

// A missing key gives an invalid QVariant and ok false; text that is no whole number fails too,
// and a number outside least to most also gives fallback.
int WholeNumber(const QSettings& store, const char* key, int fallback, int least, int most) {
  bool ok = false;
  const int value = store.value(key).toInt(&ok);
  return ok && value >= least && value <= most ? value : fallback;
}

double Millimetres(const QSettings& store, const char* key, double fallback) {
  bool ok = false;
  const double value = store.value(key).toDouble(&ok);
  // NaN, infinities and negatives are refused along with anything beyond 5080 mm.
  return ok && std::isfinite(value) && value >= 0 && value <= kLargestMillimetres ? value
                                                                                  : fallback;
}

// Judged by its text, so a bool kept natively and the text an INI file reads back both count; 1,
// yes or any other text gives fallback.
bool Flag(const QSettings& store, const char* key, bool fallback) {
  const QVariant value = store.value(key);
  const QString text = value.toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

QString Text(const QSettings& store, const char* key, const QString& fallback) {
  const QVariant value = store.value(key);
  // Only a value held as a string is taken; a missing key or a stored list gives fallback.
  return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

int OneOf(int value, std::initializer_list<int> choices, int fallback) {
  return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : fallback;
}

}  // namespace

PrintSettings LoadPrintSettings(const QSettings& store) {
  const PrintSettings d;
  // A store that cannot be read gives every default, not a mix of read and default values.
  if (store.status() != QSettings::NoError) return d;
  PrintSettings s;
  s.columns = WholeNumber(store, "columns", d.columns, 1, kLargestSide);
  s.rows = WholeNumber(store, "rows", d.rows, 1, kLargestSide);
  s.progression = Flag(store, "progression", d.progression);
  s.lastColumns = WholeNumber(store, "lastColumns", d.lastColumns, 1, kLargestSide);
  s.lastRows = WholeNumber(store, "lastRows", d.lastRows, 1, kLargestSide);
  s.count = WholeNumber(store, "count", d.count, 1, kLargestCount);
  s.first = WholeNumber(store, "first", d.first, 1, kLargestFirst);
  // Read with fallback 0, which is no choice, so a missing or out-of-range value becomes d.perPage
  // through OneOf; 3 passes 0 to 9 but is not 1, 2, 4, 6 or 9, so it becomes 4 as well.
  s.perPage = OneOf(WholeNumber(store, "perPage", 0, 0, 9), {1, 2, 4, 6, 9}, d.perPage);
  // The range −1 to 9 admits kNoAnswers and kAutomaticAnswers; OneOf then keeps only the listed
  // values, so 5 becomes the default.
  s.answersPerPage =
      OneOf(WholeNumber(store, "answersPerPage", d.answersPerPage, -1, 9),
            {PrintSettings::kNoAnswers, PrintSettings::kAutomaticAnswers, 1, 2, 4, 6, 9},
            d.answersPerPage);
  s.paper = Text(store, "paper", d.paper);
  s.paperWidth = Millimetres(store, "paperWidth", d.paperWidth);
  s.paperHeight = Millimetres(store, "paperHeight", d.paperHeight);
  // 0, 1 or 2: automatic, portrait or landscape.
  s.orientation = WholeNumber(store, "orientation", d.orientation, 0, 2);
  s.design = Text(store, "design", d.design);
  s.title = Text(store, "title", d.title);
  s.author = Text(store, "author", d.author);
  s.nameLine = Flag(store, "nameLine", d.nameLine);
  s.kana = Flag(store, "kana", d.kana);
  s.twoSided = Flag(store, "twoSided", d.twoSided);
  s.grayscale = Flag(store, "grayscale", d.grayscale);
  s.gutter = Millimetres(store, "gutter", d.gutter);
  s.margin = Millimetres(store, "margin", d.margin);
  // A design kept as an empty string names no sheet, so it returns to YELLOMAP.
  if (s.design.isEmpty()) s.design = d.design;
  // The last maze's number must stay a number.
  if (s.first > kLargestFirst - s.count) s.first = d.first;
  return s;
}

// The keys must match those LoadPrintSettings reads; a value kept under another name comes back as
// its default.
void SavePrintSettings(QSettings& store, const PrintSettings& s) {
  store.setValue("columns", s.columns);
  store.setValue("rows", s.rows);
  store.setValue("progression", s.progression);
  store.setValue("lastColumns", s.lastColumns);
  store.setValue("lastRows", s.lastRows);
  store.setValue("count", s.count);
  store.setValue("first", s.first);
  store.setValue("perPage", s.perPage);
  store.setValue("answersPerPage", s.answersPerPage);
  store.setValue("paper", s.paper);
  store.setValue("paperWidth", s.paperWidth);
  store.setValue("paperHeight", s.paperHeight);
  store.setValue("orientation", s.orientation);
  store.setValue("design", s.design);
  store.setValue("title", s.title);
  store.setValue("author", s.author);
  store.setValue("nameLine", s.nameLine);
  store.setValue("kana", s.kana);
  store.setValue("twoSided", s.twoSided);
  store.setValue("grayscale", s.grayscale);
  store.setValue("gutter", s.gutter);
  store.setValue("margin", s.margin);
}
