// SPDX-License-Identifier: MIT
// 迷路プリント: worksheets and books of mazes for a teacher, made, previewed, printed and saved
// as PDF in a window.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "base/message_dlg.h"
#include "print/print_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("korvane-print"));
  QApplication::setOrganizationName(QStringLiteral("korvane"));
  QApplication::setApplicationDisplayName(QStringLiteral("迷路プリント"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.korvane.korvane_print"));
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/korvane-print-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
  // Qt's own dialogs (print, files) in Japanese where Qt has the words.
  QTranslator qtWords;
  if (qtWords.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtWords);
  }
  // The model's size warnings cannot come: the form asks for no side below the grid's smallest
  // that the book would not take as the grid does. Nothing is shown for them.
  SetMessageDlgPresenter([](const MessageDlgRequest&) { return static_cast<int>(mrOk); });
  QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("korvane"),
                  QStringLiteral("korvane-print"));
  PrintWindow window(store);
  window.resize(1100, 760);
  window.show();
  return QApplication::exec();
}
