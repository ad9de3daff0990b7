// SPDX-License-Identifier: MIT
#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <utility>

namespace {

// A real modal QMessageBox with one OK button; without a Qt application (a failure before
// Initialize) the text goes to standard error instead.
void ShowQtMessageBox(const ModalBox& box) {
  // With no application there is no widget to show, so the box becomes one line, "caption: text",
  // on standard error and the call returns at once.
  if (!qApp) {
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
    return;
  }
  // Owned through a QPointer: the parent may go away while the box's loop runs.
  QPointer<QMessageBox> dialog = new QMessageBox(ModalParent());
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setIcon(box.kind == ModalBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
  dialog->setWindowTitle(QString::fromStdString(box.caption));
  // Messages may quote file names and user text: never read them as markup.
  dialog->setTextFormat(Qt::PlainText);
  dialog->setText(QString::fromStdString(box.text));
  dialog->setStandardButtons(QMessageBox::Ok);
  // exec blocks until the box closes. If the parent destroyed the box meanwhile, the QPointer is
  // null and deleting it does nothing.
  dialog->exec();
  delete dialog;
}

constexpr int kPreviewEdge = 200;

void UpdatePreview(QLabel* preview, const QString& path) {
  QFileInfo info(path);
  QImage picture;
  if (info.isFile()) {
    // The reader's allocation limit keeps a hostile header from taking all memory.
    QImageReader reader(path);
    picture = reader.read();
  }
  // A path that is not a file, an unreadable file and a failed decode all end here. The pixmap is
  // cleared, and the label shows text only when the path is an existing file.
  if (picture.isNull()) {
    preview->setPixmap(QPixmap());
    preview->setText(info.isFile() ? "プレビューなし" : "");
    return;
  }
  // Only pictures larger than the frame shrink, keeping their aspect: 400 × 100 becomes 200 × 50.
  // Smaller pictures show at their own size, and fast transformation means no smoothing.
  if (picture.width() > kPreviewEdge || picture.height() > kPreviewEdge)
    picture =
        picture.scaled(kPreviewEdge, kPreviewEdge, Qt::KeepAspectRatio, Qt::FastTransformation);
  preview->setPixmap(QPixmap::fromImage(picture));
}

// Qt's own (non-native) open dialog with a preview of the file under the cursor.
std::optional<std::string> ShowQtFileDialog(const FileDialogRequest& request) {
  if (!qApp) return std::nullopt;
  QPointer<QFileDialog> dialog =
      new QFileDialog(ModalParent(), QString::fromStdString(request.title));
  // The preview joins the dialog's own grid layout, which only Qt's widget-based dialog has.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  QStringList filters;
  for (const std::string& filter : FilterToNameFilters(request.filter))
    filters << QString::fromStdString(filter);
  // With no usable pairs the dialog keeps its default filter rather than an empty list.
  if (!filters.isEmpty()) dialog->setNameFilters(filters);
  dialog->setDefaultSuffix(QString::fromStdString(request.defaultExt));

  // As a child of the dialog, the preview is deleted with it. The 8 extra pixels beyond the
  // picture edge leave room for the frame.
  auto* preview = new QLabel(dialog);
  preview->setObjectName("preview");
  preview->setFixedSize(kPreviewEdge + 8, kPreviewEdge + 8);
  preview->setAlignment(Qt::AlignCenter);
  preview->setFrameShape(QFrame::StyledPanel);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
  QObject::connect(dialog, &QFileDialog::currentChanged, preview,
                   [preview](const QString& path) { UpdatePreview(preview, path); });

  int result = dialog->exec();
  std::optional<std::string> chosen;
  // The pointer is checked again because the parent may have destroyed the dialog during exec;
  // then no file is reported.
  if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
    chosen = dialog->selectedFiles().constFirst().toStdString();
  delete dialog;
  return chosen;
}

ModalBoxPresenter& CurrentBoxPresenter() {
  // Made on first use, so a default presenter exists before any Set or Show call, whatever the
  // order of static initialization.
  static ModalBoxPresenter presenter = ShowQtMessageBox;
  return presenter;
}

FileDialogPresenter& CurrentFilePresenter() {
  static FileDialogPresenter presenter = ShowQtFileDialog;
  return presenter;
}

// Only spaces are trimmed, not tabs; an all-space string gives an empty one.
std::string Trim(const std::string& s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

ModalBoxPresenter SetModalBoxPresenter(ModalBoxPresenter presenter) {
  // The previous presenter is returned so a test can put it back afterwards.
  if (!presenter) presenter = ShowQtMessageBox;
  return std::exchange(CurrentBoxPresenter(), std::move(presenter));
}

void ShowModalBox(const ModalBox& box) {
  ModalScope scope;
  // A copy, so that a presenter may replace itself while it runs.
  ModalBoxPresenter presenter = CurrentBoxPresenter();
  presenter(box);
}

FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter) {
  if (!presenter) presenter = ShowQtFileDialog;
  return std::exchange(CurrentFilePresenter(), std::move(presenter));
}

std::vector<std::string> FilterToNameFilters(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Splits at every bar and keeps empty parts: "A|*.a|" gives "A", "*.a" and "". An empty filter
  // gives no parts at all. An odd last part has no partner and is dropped by the pairing loop
  // below.
  while (start <= filter.size() && !filter.empty()) {
    size_t bar = filter.find('|', start);
    if (bar == std::string::npos) bar = filter.size();
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<std::string> result;
  // Pairs of name and patterns; a name without patterns offers nothing to match and is left out.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string name = Trim(parts[i]);
    std::string patterns;
    size_t from = 0;
    const std::string& list = parts[i + 1];
    while (from <= list.size()) {
      size_t semicolon = list.find(';', from);
      if (semicolon == std::string::npos) semicolon = list.size();
      std::string pattern = Trim(list.substr(from, semicolon - from));
      if (!pattern.empty()) patterns += (patterns.empty() ? "" : " ") + pattern;
      from = semicolon + 1;
    }
    if (patterns.empty()) continue;
    const std::string suffix = "(" + patterns + ")";
    // For "Bitmap|*.bmp;*.dib" the patterns are "*.bmp *.dib", so the result is "Bitmap (*.bmp
    // *.dib)". "Bitmap (*.bmp)" with "*.bmp" already ends in its suffix and is kept as it is.
    bool named = name.size() >= suffix.size() &&
                 name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (name.empty())
      result.push_back(suffix);
    else
      result.push_back(named ? name : name + " " + suffix);
  }
  return result;
}

bool TOpenPictureDialog::Execute() {
  ModalScope scope;
  FileDialogPresenter presenter = CurrentFilePresenter();
  std::optional<std::string> chosen = presenter(FileDialogRequest{"開く", filter_, defaultExt_});
  // A cancel and an empty path both give false and leave FileName as it was.
  if (!chosen || chosen->empty()) return false;
  fileName_ = *chosen;
  return true;
}

int PresentMessageDlg(const MessageDlgRequest& request) {
  // Only the request's text is shown, in a box with one OK button, so the result is always mrOk.
  ShowModalBox(ModalBox{request.text, ApplicationTitle(), ModalBoxKind::Custom});
  return mrOk;
}
