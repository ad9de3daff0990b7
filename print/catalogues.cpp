// SPDX-License-Identifier: MIT
#include "print/catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallCatalogues(QCoreApplication& application) {
  const QLocale user = QLocale::system();
  // Ours, built into the program under :/i18n from translations/; Qt's from Debian's
  // qt6-translations-l10n, where it is installed.
  const struct {
    const char* name;
    QString folder;
  } catalogues[] = {
      {"korvane-print", QStringLiteral(":/i18n")},
      {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
  };
  for (const auto& catalogue : catalogues) {
    auto* translator = new QTranslator(&application);
    if (translator->load(user, QString::fromLatin1(catalogue.name), QStringLiteral("_"),
                         catalogue.folder)) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
}
