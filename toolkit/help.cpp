#include "help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include "base/exception.h"
#include "dispatch.h"
#include "help_window.h"

namespace {

// The places a bare file name is looked for, in order.
QStringList HelpCandidates(const std::string& helpFile, const std::string& executableFolder) {
  const QString name = QFileInfo(QString::fromStdString(helpFile)).fileName();
  if (name.isEmpty()) return {};
  QStringList folders;
  if (!executableFolder.empty()) {
    const QDir beside(QString::fromStdString(executableFolder));
    // An installed tree moved elsewhere keeps its data at ../share/korvane from bin/.
    folders << beside.path() << QDir::cleanPath(beside.filePath("../share/korvane"));
  }
  folders << QStringLiteral(KORVANE_DATADIR);
  QStringList candidates;
  for (const QString& folder : folders) candidates << QDir(folder).filePath(name);
  return candidates;
}

std::string ExecutableFolder() {
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString() : "";
}

// Our help files are HTML with a single contents topic.
bool DefaultHelpEngine(const std::string& helpFile, int command, int /*data*/) {
  if (command != HELP_CONTENTS) return false;
  const std::string name = QFileInfo(QString::fromStdString(helpFile)).fileName().toStdString();
  const std::string path = FindHelpFile(helpFile);
  if (path.empty()) {
    ReportException(Exception("ヘルプファイル " + name + " が見つかりません。"));
    return false;
  }
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    ReportException(Exception("ヘルプファイル " + name + " を読めません。"));
    return false;
  }
  file.close();
  QWidget* owner = MainWindow() ? MainWindow() : QApplication::activeWindow();
  if (!owner) {
    ReportException(Exception("ヘルプを表示するウィンドウがありません。"));
    return false;
  }
  ShowHelpWindow(owner, QString::fromStdString(path),
                 QString::fromStdString(ApplicationTitle()) + " ヘルプ");
  return true;
}

HelpEngine& CurrentEngine() {
  static HelpEngine engine = DefaultHelpEngine;
  return engine;
}

}  // namespace

HelpEngine SetHelpEngine(HelpEngine engine) {
  if (!engine) engine = DefaultHelpEngine;
  return std::exchange(CurrentEngine(), std::move(engine));
}

std::string FindHelpFile(const std::string& helpFile) {
  return FindHelpFile(helpFile, ExecutableFolder());
}

std::string FindHelpFile(const std::string& helpFile, const std::string& executableFolder) {
  for (const QString& candidate : HelpCandidates(helpFile, executableFolder)) {
    QFileInfo info(candidate);
    if (info.isFile()) return info.absoluteFilePath().toStdString();
  }
  return "";
}

bool RunHelpEngine(const std::string& helpFile, int command, int data) {
  // A copy, so that an engine may replace itself while it runs.
  HelpEngine engine = CurrentEngine();
  return engine(helpFile, command, data);
}
