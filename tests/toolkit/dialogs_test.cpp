// SPDX-License-Identifier: MIT
// Modal boxes and the open dialog: the presenters tests use, the real Qt ones, and MessageDlg.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <map>

#include "base/message_dlg.h"
#include "model/size_warnings.h"
#include "window_test_support.h"

namespace {

// A filter string of "description|patterns" pairs, and the Qt name filters it should become.
struct FilterCase {
  const char* filter;
  std::vector<std::string> nameFilters;
};

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, BecomesQtNameFilters) {
  EXPECT_EQ(FilterToNameFilters(GetParam().filter), GetParam().nameFilters);
}

// A description that already shows its patterns is kept as it is. Otherwise the patterns are added
// in parentheses, with ";" becoming a space. An empty description gives "(*.x)". Empty text, a
// lone name or an empty pattern gives no filter at all.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterTest,
    ::testing::Values(FilterCase{"ビットマップ (*.bmp)|*.bmp", {"ビットマップ (*.bmp)"}},
                      FilterCase{"Bitmaps|*.bmp;*.dib", {"Bitmaps (*.bmp *.dib)"}},
                      FilterCase{"A|*.a|B (*.b)|*.b", {"A (*.a)", "B (*.b)"}},
                      FilterCase{"|*.x", {"(*.x)"}}, FilterCase{"", {}},
                      FilterCase{"Name only", {}}, FilterCase{"Empty|", {}}));

// Dialogs as tests answer them, through the presenters.
class DialogTest : public ModalAnswers {};

// With the answering presenters, chosenFile is the file the dialog returns; an empty chosenFile
// means cancel. Each request is recorded with its filter and extension.
TEST_F(DialogTest, TheOpenDialogAsksThePresenterAndKeepsTheChoice) {
  TOpenPictureDialog dialog(nullptr);
  dialog.SetFilter("ビットマップ (*.bmp)|*.bmp");
  dialog.SetDefaultExt("bmp");
  chosenFile = "/tmp/sheet.bmp";
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/tmp/sheet.bmp");
  ASSERT_EQ(dialogRequests.size(), 1u);
  EXPECT_EQ(dialogRequests[0].filter, "ビットマップ (*.bmp)|*.bmp");
  EXPECT_EQ(dialogRequests[0].defaultExt, "bmp");
  EXPECT_TRUE(modalSeen[0]) << "the dialog counts as a modal";

  // A cancelled second run returns false and keeps the earlier FileName.
  chosenFile.reset();
  EXPECT_FALSE(dialog.Execute()) << "cancelled";
  EXPECT_EQ(dialog.FileName(), "/tmp/sheet.bmp") << "a cancel changes nothing";
  EXPECT_FALSE(ModalRunning());
}

TEST_F(DialogTest, MessageDlgOfTheCustomKindIsABoxUnderTheApplicationTitle) {
  // The custom kind with one OK button answers mrOk and shows one box under the application title.
  EXPECT_EQ(MessageDlg(kWidthTooSmallWarning, mtCustom, mbOK, 0), mrOk);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kWidthTooSmallWarning);
  EXPECT_EQ(boxes[0].caption, "迷路");
  EXPECT_EQ(boxes[0].kind, ModalBoxKind::Custom);
  EXPECT_TRUE(modalSeen[0]);
}

// The real presenters, answered by a timer from inside their own loops.
class RealDialogTest : public ::testing::Test {
 protected:
  // The title is set so boxes carry it. Passing nullptr to the presenter setters selects the real
  // Qt dialogs, and the previous presenters are kept so TearDown can restore them for later tests.
  void SetUp() override {
    Application->SetTitle("迷路");
    previousBox_ = SetModalBoxPresenter(nullptr);
    previousDialog_ = SetFileDialogPresenter(nullptr);
  }
  void TearDown() override {
    SetModalBoxPresenter(previousBox_);
    SetFileDialogPresenter(previousDialog_);
  }
  // Runs answer on the first modal widget that opens, from inside its own loop: an answer given
  // while the dialog is still being shown (events processed before exec's loop starts) would
  // close it before that loop runs, which then waits for ever.
  template <class W>
  void WhenOpen(std::function<void(W*)> answer) {
    // The timer belongs to qApp, so it lives beyond this call. Every 10 ms it checks whether an
    // event loop is running and the active modal widget is a W.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
      // A loop level of 0 means no exec loop has started yet; answering now is what the comment
      // above warns against.
      if (QThread::currentThread()->loopLevel() == 0) return;
      if (auto* widget = qobject_cast<W*>(QApplication::activeModalWidget())) {
        // The timer is stopped, and queued for deletion, before the answer runs, so a loop the
        // answer opens cannot call it again.
        poll->deleteLater();
        poll->stop();
        answer(widget);
      }
    });
    poll->start(10);
  }

 private:
  ModalBoxPresenter previousBox_;
  FileDialogPresenter previousDialog_;
};

TEST_F(RealDialogTest, TheErrorBoxIsAQtMessageBoxWithOneButton) {
  bool seen = false;
  WhenOpen<QMessageBox>([&](QMessageBox* box) {
    seen = true;
    EXPECT_EQ(box->windowTitle().toStdString(), "迷路");
    EXPECT_EQ(box->text().toStdString(), "<b>バグ</b>です。");
    EXPECT_EQ(box->textFormat(), Qt::PlainText) << "a message is never read as markup";
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(ModalRunning());
    box->button(QMessageBox::Ok)->click();
  });
  // ShowException returns only once the click made in WhenOpen has closed the box.
  Application->ShowException(Exception("<b>バグ</b>です。"));
  EXPECT_TRUE(seen);
  EXPECT_FALSE(ModalRunning());
}

TEST_F(RealDialogTest, TheCustomBoxHasNoIcon) {
  bool seen = false;
  WhenOpen<QMessageBox>([&](QMessageBox* box) {
    seen = true;
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    box->accept();
  });
  MessageDlg(kHeightTooSmallWarning, mtCustom, mbOK, 0);
  EXPECT_TRUE(seen);
}

// A 60 x 100 yellow BMP in a temporary folder gives the preview something to show.
TEST_F(RealDialogTest, TheOpenDialogFiltersPreviewsAndReturnsTheChoice) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString picture = folder.filePath("sheet.bmp");
  QImage sheet(60, 100, QImage::Format_RGB32);
  sheet.fill(Qt::yellow);
  ASSERT_TRUE(sheet.save(picture, "BMP"));

  TOpenPictureDialog dialog(nullptr);
  dialog.SetFilter("ビットマップ (*.bmp)|*.bmp");
  dialog.SetDefaultExt("bmp");
  bool seen = false;
  WhenOpen<QFileDialog>([&](QFileDialog* fileDialog) {
    seen = true;
    EXPECT_EQ(fileDialog->nameFilters(), QStringList{"ビットマップ (*.bmp)"});
    EXPECT_EQ(fileDialog->defaultSuffix(), "bmp");
    EXPECT_EQ(fileDialog->fileMode(), QFileDialog::ExistingFile);
    auto* preview = fileDialog->findChild<QLabel*>("preview");
    ASSERT_NE(preview, nullptr);
    fileDialog->setDirectory(folder.path());
    fileDialog->selectFile(picture);
    // Emitting currentChanged acts as if the user had highlighted the entry. The picture fills the
    // preview, and the folder clears it.
    emit fileDialog->currentChanged(picture);
    EXPECT_EQ(preview->pixmap().size(), QSize(60, 100)) << "a small sheet is shown 1:1";
    emit fileDialog->currentChanged(folder.path());
    EXPECT_TRUE(preview->pixmap().isNull());
    emit fileDialog->currentChanged(picture);
    static_cast<QDialog*>(fileDialog)->accept();  // as the Open button does
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_TRUE(seen);
  // Canonical paths are compared, so a folder reached through links still matches.
  EXPECT_EQ(QFileInfo(QString::fromStdString(dialog.FileName())).canonicalFilePath(),
            QFileInfo(picture).canonicalFilePath());

  // A rejected run returns false and leaves the file name as it was.
  WhenOpen<QFileDialog>([](QFileDialog* fileDialog) { fileDialog->reject(); });
  const std::string before = dialog.FileName();
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), before);
}

// Qt's own texts of the open dialog in Japanese, beside the program's 開く and ビットマップ,
// whatever the locale.
TEST_F(RealDialogTest, TheOpenDialogSpeaksJapanese) {
  TOpenPictureDialog dialog(nullptr);
  dialog.SetFilter("ビットマップ (*.bmp)|*.bmp");
  std::map<std::string, std::string> texts;
  // Label and button texts are collected by object name. A widget that cannot be found leaves its
  // key missing, and the map comparison fails.
  WhenOpen<QFileDialog>([&](QFileDialog* fileDialog) {
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
      if (auto* label = fileDialog->findChild<QLabel*>(name))
        texts[name] = label->text().toStdString();
    if (auto* buttons = fileDialog->findChild<QDialogButtonBox*>())
      for (auto [name, which] : {std::pair{"open", QDialogButtonBox::Open},
                                 std::pair{"cancel", QDialogButtonBox::Cancel}})
        if (QPushButton* button = buttons->button(which))
          texts[name] = button->text().toStdString();
    // Rejecting closes the dialog so that Execute returns.
    fileDialog->reject();
  });
  dialog.Execute();
  const std::map<std::string, std::string> japanese = {{"lookInLabel", "アドレス:"},
                                                       {"fileNameLabel", "ファイル名(&N):"},
                                                       {"fileTypeLabel", "ファイルの種類:"},
                                                       {"open", "開く(&O)"},
                                                       {"cancel", "キャンセル"}};
  EXPECT_EQ(texts, japanese);
}

}  // namespace
