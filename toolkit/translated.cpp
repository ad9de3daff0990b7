// SPDX-License-Identifier: MIT
#include "toolkit/translated.h"

#include <QLocale>
#include <QTranslator>
#include <vector>

namespace {

QTranslator& Catalogue() {
  static QTranslator* const catalogue = new QTranslator;  // lives as long as the program
  return *catalogue;
}

}  // namespace

void UseCatalogue(const char* name) {
  // A locale without a catalogue leaves the translator empty: the English source is shown.
  (void)Catalogue().load(QLocale::system(), name, "_", ":/i18n");
}

std::string Tr(const char* context, const char* source) {
  const QString translated = Catalogue().translate(context, source);
  return translated.isEmpty() ? std::string(source) : translated.toStdString();
}

std::string Filled(const std::string& text, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '0') : 0;
    if (text[i] == '%' && n >= 1 && n <= 9 && n <= values.size()) {
      filled += values[n - 1];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
