// SPDX-License-Identifier: MIT
// The clipboard seen from the program: the picture goes on it, and a clipboard that cannot be
// taken is reported through the exception display while it keeps what it held.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "toolkit/clipboard.h"
#include "toolkit/graphics.h"
#include "window_test_support.h"

namespace {

class ClipboardTest : public ModalAnswers {
 protected:
  void SetUp() override {
    ModalAnswers::SetUp();
    picture.SetWidth(7);
    picture.SetHeight(5);
    picture.Canvas()->Brush()->Color = 0x123456;
    picture.Canvas()->FillRect(Rect(1, 1, 4, 3));
    QGuiApplication::clipboard()->setText("before");
  }
  void TearDown() override {
    SetClipboardWriter(nullptr);
    ModalAnswers::TearDown();
  }
  TBitmap picture;
};

TEST_F(ClipboardTest, ThePictureReplacesWhatTheClipboardHeld) {
  Clipboard()->Assign(&picture);
  const QImage pasted = QGuiApplication::clipboard()->image();
  EXPECT_EQ(pasted.convertToFormat(QImage::Format_RGB32), picture.ToImage());
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(ClipboardTest, AClipboardThatCannotBeTakenIsReportedAndKeepsItsContent) {
  int attempts = 0;
  SetClipboardWriter([&](const QImage&) {
    ++attempts;
    throw Exception("クリップボードを開けません。");
  });
  // As the Copy command runs it: a handler inside the guard.
  Application->Dispatch([&](TObject*) { Clipboard()->Assign(&picture); }, nullptr);
  EXPECT_EQ(attempts, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "クリップボードを開けません。");
  EXPECT_EQ(boxes[0].caption, "迷路");
  EXPECT_EQ(boxes[0].kind, ModalBoxKind::Error);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "before");

  // Once the clipboard can be taken again, the next copy works.
  SetClipboardWriter(nullptr);
  Clipboard()->Assign(&picture);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            picture.ToImage());
}

}  // namespace
