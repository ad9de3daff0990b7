// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// While the Qt application is being created: the program's name for the one line, the platform
// messages held back (the first names the display Qt could not reach), the handler before.
std::string programName;
QStringList platformMessages;
QtMessageHandler previousHandler = nullptr;

void StartMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (type == QtFatalMsg) {
    // Qt cannot go on and would abort with a core dump: one line and exit status 1 instead.
    QString reason =
        platformMessages.isEmpty() ? message.section('\n', 0, 0) : platformMessages.first();
    std::fprintf(stderr, "%s: cannot open a window: %s\n", programName.c_str(),
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (context.category && QString(context.category).startsWith("qt.qpa")) {
    platformMessages << message;
  } else if (previousHandler) {
    previousHandler(type, context, message);
  }
}

}  // namespace

std::string MissingDisplay() {
  std::string platform = Environment("QT_QPA_PLATFORM");
  // The first of a list of platforms, without its options.
  platform = platform.substr(0, platform.find_first_of(";:"));
  const bool x11 = !Environment("DISPLAY").empty();
  const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
  if (platform.empty() && !x11 && !wayland)
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  if (platform == "xcb" && !x11) return "no X display (DISPLAY is not set)";
  return "";
}

bool InstallQtTranslation() {
  auto* application = QCoreApplication::instance();
  if (!application) return false;
  // Once: the translator lives as long as the Qt application.
  const char kName[] = "korvane_qt_translation";
  if (application->findChild<QTranslator*>(kName)) return true;
  auto translator = std::make_unique<QTranslator>(application);
  translator->setObjectName(kName);
  if (!translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.release());
  return true;
}

QIcon ProgramIcon(const QString& folder) {
  const QDir icons(folder);
  QIcon icon;
  // Each size drawn for itself: Qt picks the one the desktop asks for instead of scaling another.
  for (const QString& name : icons.entryList({"korvane-*.png"}, QDir::Files)) {
    bool number = false;
    const int size = name.section('-', 1).section('.', 0, 0).toInt(&number);
    if (number && size > 0) icon.addFile(icons.filePath(name), QSize(size, size));
  }
  if (icon.isNull()) {
    QImage bitmap(icons.filePath("MAINICON"));
    if (!bitmap.isNull()) icon.addPixmap(QPixmap::fromImage(bitmap));
  }
  return icon;
}

std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv) {
  std::string missing = MissingDisplay();
  if (!missing.empty()) throw ENoDisplay("cannot open a window: " + missing);
  programName = argc > 0 && argv[0] ? argv[0] : "korvane";
  platformMessages.clear();
  previousHandler = qInstallMessageHandler(StartMessageHandler);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previousHandler);
  // Started after all: what the platform said was only a warning.
  for (const QString& message : std::exchange(platformMessages, {}))
    qWarning("%s", qUtf8Printable(message));
  return application;
}
