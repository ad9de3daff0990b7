// SPDX-License-Identifier: MIT
// The application object: its forms and its event loop.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "toolkit/menus.h"
#include "toolkit/platform.h"
#include "window_test_support.h"

namespace {

// Every test in this group shares the ModalAnswers fixture and adds nothing of its own.
class ApplicationTest : public ModalAnswers {};

TEST_F(ApplicationTest, TheFirstCreatedFormIsTheMainForm) {
  TestForm* main = MainTestForm();
  ASSERT_NE(main, nullptr);
  TestForm* second = nullptr;
  // CreateForm fills in the pointer it is given with a new form, while MainForm() stays the first
  // form created.
  Application->CreateForm(second);
  EXPECT_NE(second, main);
  EXPECT_EQ(Application->MainForm(), main);
}

TEST_F(ApplicationTest, RunShowsTheMainFormCentredAndEndsWhenItCloses) {
  TestForm* main = MainTestForm();
  main->resizes.clear();
  bool checked = false;
  // Exit (Ctrl+Q) closes the main form, as the program's Exit command does.
  main->onClick = [main](TObject*) { main->Close(); };
  // Run blocks until the main form closes, so a zero-delay timer is how the checks run from inside
  // the loop once it has started.
  QTimer::singleShot(0, [&] {
    checked = true;
    EXPECT_TRUE(Application->Running());
    EXPECT_TRUE(main->Visible());
    const QRect screen = main->Window()->screen()->availableGeometry();
    // The frame's centre must be within 2 pixels (Manhattan distance) of the centre of the
    // screen's usable area, which leaves room for rounding when the form is centred.
    EXPECT_LE((main->Window()->frameGeometry().center() - screen.center()).manhattanLength(), 2);
    // Some platforms may never make the window active. When that happens, the X1 menu item is
    // clicked directly so that the loop still ends and the test does not hang.
    if (QTest::qWaitForWindowActive(main->Window()))
      QTest::keyClick(main->Window(), Qt::Key_Q, Qt::ControlModifier);
    else
      main->Menu()->Find("X1")->Click();
  });
  Application->Run();
  main->onClick = nullptr;
  EXPECT_TRUE(checked);
  EXPECT_FALSE(Application->Running());
  EXPECT_FALSE(main->Visible());
  // Either path, the key or the menu, leaves X1 as the last click recorded.
  EXPECT_EQ(main->clicks.back(), "X1");
  // resizes was cleared before Run, so exactly one entry means the first show delivered OnResize
  // once.
  EXPECT_EQ(main->resizes.size(), 1u) << "the first show delivered OnResize";

  // The loop's end leaves later modal loops working.
  bool boxLoopRan = false;
  // boxLoopRan becomes true only if this nested loop really runs and handles its timer. That is
  // what shows the finished Run left later modal loops working.
  onBox = [&](const ModalBox&) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
      boxLoopRan = true;
      loop.quit();
    });
    loop.exec();
  };
  ShowModalBox(ModalBox{"後で", "迷路", ModalBoxKind::Custom});
  EXPECT_TRUE(boxLoopRan);
}

TEST_F(ApplicationTest, ClosingAnotherFormDoesNotEndTheLoop) {
  TestForm* main = MainTestForm();
  TestForm other(Application);
  QTimer::singleShot(0, [&] {
    other.Show();
    other.Close();
    // The 20 ms delay gives the other form's close time to take effect before Running is checked.
    // Closing the main form afterwards is what ends Run.
    QTimer::singleShot(20, [&] {
      EXPECT_TRUE(Application->Running()) << "still running after another form closed";
      main->Close();
    });
  });
  Application->Run();
  EXPECT_FALSE(Application->Running());
}

// The window icon from the icon resources: every size when the PNGs are there, the one bitmap
// otherwise.
TEST(ProgramIcon, EverySizeOfThePngsElseTheBitmap) {
  // Each case gives the PNG sizes written as korvane-<size>.png, whether a MAINICON bitmap is
  // written, and the sorted widths the icon must offer.
  struct Case {
    const char* what;
    std::vector<int> pngs;
    bool bitmap;
    std::vector<int> sizes;  // what the icon offers
  };
  // With any PNG present, the 32-pixel bitmap is not among the sizes. It appears only when no PNG
  // exists, and with neither kind of file the icon offers nothing.
  const Case cases[] = {
      {"all six PNGs", {16, 32, 48, 64, 128, 256}, true, {16, 32, 48, 64, 128, 256}},
      {"some PNGs", {16, 256}, true, {16, 256}},
      {"sizes of any number", {24, 96}, false, {24, 96}},
      {"only the bitmap", {}, true, {32}},
      {"nothing", {}, false, {}},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int size : c.pngs) {
      QImage png(size, size, QImage::Format_ARGB32);
      // Each PNG's red channel is its size minus one (15 for 16, 255 for 256), so the pixel check
      // below can tell which file a pixmap came from.
      png.fill(QColor(size - 1, 0, 0));
      ASSERT_TRUE(png.save(folder.filePath(QString("korvane-%1.png").arg(size)), "PNG"));
    }
    if (c.bitmap) {
      QImage bitmap(32, 32, QImage::Format_RGB32);
      bitmap.fill(Qt::yellow);
      ASSERT_TRUE(bitmap.save(folder.filePath("MAINICON"), "BMP"));
    }
    const QIcon icon = ProgramIcon(folder.path());
    std::vector<int> sizes;
    // Only widths are kept, because every image written is square.
    for (QSize size : icon.availableSizes()) sizes.push_back(size.width());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, c.sizes) << c.what;
    // Each size is its own drawing, not a scaled copy of another.
    for (int size : c.pngs)
      EXPECT_EQ(icon.pixmap(size).toImage().pixel(0, 0), qRgb(size - 1, 0, 0)) << c.what;
  }
}

}  // namespace
