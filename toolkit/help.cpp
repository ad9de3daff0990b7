// SPDX-License-Identifier: MIT
#include "help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <utility>

#include "base/exception.h"
#include "dispatch.h"
#include "help_window.h"

namespace {

// Far more than any help text; a larger file is not one.
constexpr qint64 kMaxHelpBytes = qint64{8} << 20;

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

// Why the help file cannot be shown, or an empty string: HTML is UTF-8 text of a sensible size.
std::string HelpFileProblem(const QString& path) {
  const std::string shown = "ヘルプファイル " + QDir::toNativeSeparators(path).toStdString();
  if (!QFileInfo(path).isReadable()) return shown + " を読む権限がありません。";
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return shown + " を読めません。";
  if (file.size() > kMaxHelpBytes) return shown + " は大きすぎます。";
  const QByteArray bytes = file.read(kMaxHelpBytes + 1);
  if (file.error() != QFileDevice::NoError) return shown + " を読めません。";
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);  // decoding is what finds the errors
  if (utf8.hasError() || text.contains(QChar::Null))
    return shown + " は HTML のテキストではありません。";
  return "";
}

// Our help files are HTML with a single contents topic. What stops them from being shown goes to
// the exception display; the program goes on.
bool DefaultHelpEngine(const std::string& helpFile, int command, int /*data*/) {
  if (command != HELP_CONTENTS) return false;
  const std::string name = QFileInfo(QString::fromStdString(helpFile)).fileName().toStdString();
  const std::string path = FindHelpFile(helpFile);
  if (path.empty()) {
    // Something of that name that is not a file (a folder) gets a message of its own.
    for (const QString& candidate : HelpCandidates(helpFile, ExecutableFolder()))
      if (QFileInfo::exists(candidate)) {
        ReportException(Exception("ヘルプファイル " +
                                  QDir::toNativeSeparators(candidate).toStdString() +
                                  " はファイルではありません。"));
        return false;
      }
    ReportException(Exception("ヘルプファイル " + name + " が見つかりません。"));
    return false;
  }
  const std::string problem = HelpFileProblem(QString::fromStdString(path));
  if (!problem.empty()) {
    ReportException(Exception(problem));
    return false;
  }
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
