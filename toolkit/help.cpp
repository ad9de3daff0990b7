#include "help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include <utility>

#include "base/exception.h"
#include "dispatch.h"

namespace {

const char kHelpWindowName[] = "korvane_help";

void ShowHelpError(const std::string& text) { ReportException(Exception(text)); }

// Shows the file in the help window of the owner, made on first use; the owner's window owns it.
bool ShowHelpWindow(QWidget* owner, const QString& path) {
  auto* browser = owner->findChild<QTextBrowser*>(kHelpWindowName, Qt::FindDirectChildrenOnly);
  if (!browser) {
    browser = new QTextBrowser(owner);
    browser->setObjectName(kHelpWindowName);
    browser->setWindowFlag(Qt::Window);
    browser->setOpenExternalLinks(true);
    browser->resize(600, 480);
  }
  browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
  QString title = browser->documentTitle();
  if (title.isEmpty()) title = QString::fromStdString(ApplicationTitle()) + " ヘルプ";
  browser->setWindowTitle(title);
  browser->show();
  browser->raise();
  browser->activateWindow();
  return true;
}

// Our help files are HTML with a single contents topic.
bool DefaultHelpEngine(const std::string& helpFile, int command, int /*data*/) {
  if (command != HELP_CONTENTS) return false;
  const std::string name = QFileInfo(QString::fromStdString(helpFile)).fileName().toStdString();
  const std::string path = FindHelpFile(helpFile);
  if (path.empty()) {
    ShowHelpError("ヘルプファイル " + name + " が見つかりません。");
    return false;
  }
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    ShowHelpError("ヘルプファイル " + name + " を読めません。");
    return false;
  }
  file.close();
  QWidget* owner = MainWindow() ? MainWindow() : QApplication::activeWindow();
  if (!owner) {
    ShowHelpError("ヘルプを表示するウィンドウがありません。");
    return false;
  }
  return ShowHelpWindow(owner, QString::fromStdString(path));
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
  const std::string executableFolder =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString() : "";
  return FindHelpFile(helpFile, executableFolder);
}

std::string FindHelpFile(const std::string& helpFile, const std::string& executableFolder) {
  const QString name = QFileInfo(QString::fromStdString(helpFile)).fileName();
  if (name.isEmpty()) return "";
  QStringList folders;
  if (!executableFolder.empty()) {
    const QDir beside(QString::fromStdString(executableFolder));
    // An installed tree moved elsewhere keeps its data at ../share/korvane from bin/.
    folders << beside.path() << QDir::cleanPath(beside.filePath("../share/korvane"));
  }
  folders << QStringLiteral(KORVANE_DATADIR);
  for (const QString& folder : folders) {
    QFileInfo candidate(QDir(folder).filePath(name));
    if (candidate.isFile()) return candidate.absoluteFilePath().toStdString();
  }
  return "";
}

bool RunHelpEngine(const std::string& helpFile, int command, int data) {
  // A copy, so that an engine may replace itself while it runs.
  HelpEngine engine = CurrentEngine();
  return engine(helpFile, command, data);
}
