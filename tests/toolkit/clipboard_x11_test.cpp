// SPDX-License-Identifier: MIT
// Under a real X server: after Clipboard()->Assign another program pastes the same picture.

#include <vector>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include "base/bmp_writer.h"
#include "bitmap_probe.h"
#include "toolkit/clipboard.h"
#include "toolkit/graphics.h"

namespace {

// Result of one xclip run. When the program did not end on its own, it is killed, and the defaults
// stay: finished false, exitCode -1 and empty output.
struct Output {
  bool finished = false;
  int exitCode = -1;
  QByteArray standardOutput;
};

// Runs a program to its end while this process's event loop keeps answering clipboard requests
// (waitForFinished would block the loop, and the reader would wait for us forever).
Output RunServing(const QStringList& arguments) {
  // The loop ends on whichever comes first: the program finishing, a process error, or the
  // 20-second timer. The timer uses the loop as its context, so it cannot fire once the loop is
  // gone.
  QProcess process;
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  process.start("xclip", arguments);
  loop.exec();
  Output output;
  // Still running means the timer or an error ended the loop. The program is killed and awaited
  // before the QProcess goes out of scope, and the default Output is returned.
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    return output;
  }
  // A program that crashed counts as not finished, even though its exit code and output are still
  // read.
  output.finished = process.exitStatus() == QProcess::NormalExit;
  output.exitCode = process.exitCode();
  output.standardOutput = process.readAllStandardOutput();
  return output;
}

// A 37 x 23 picture of distinct areas, in 32 bits or as a 4-bit palette bitmap.
void MakePicture(TBitmap& bitmap, bool palette) {
  // Palette branch: a 4-bit BMP with 13 colours is encoded and then loaded, so the bitmap goes
  // through BMP decoding. Each pixel index is (x / 3 + y) % 13; for example, x = 7, y = 2 gives (2
  // + 2) % 13 = 4.
  if (palette) {
    IndexedPicture p;
    p.width = 37;
    p.height = 23;
    p.bitsPerPixel = 4;
    for (int i = 0; i < 13; ++i)
      p.palette.push_back(static_cast<uint32_t>(0x113355 * i) & 0xFFFFFF);
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) p.pixels.push_back(static_cast<uint8_t>((x / 3 + y) % 13));
    }
    const std::vector<uint8_t> bytes = EncodeBmp(p);
    bitmap.LoadFromMemory(bytes.data(), bytes.size());
    return;
  }
  // 32-bit branch: five 9 x 6 rectangles, each 7 right and 4 down from the last, so later ones
  // overlap earlier ones. The fifth starts at (28, 16) and reaches x = 37, the right edge.
  bitmap.SetWidth(37);
  bitmap.SetHeight(23);
  const TColor colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFEDCBA};
  for (int i = 0; i < 5; ++i) {
    bitmap.Canvas()->Brush()->Color = colours[i];
    bitmap.Canvas()->FillRect(Rect(i * 7, i * 4, i * 7 + 9, i * 4 + 6));
  }
}

TEST(ClipboardX11, AnotherProgramPastesThePictureThatReplacedTheText) {
  // Both kinds of bitmap are run, each starting again from clipboard text.
  for (bool palette : {false, true}) {
    QGuiApplication::clipboard()->setText("before");
    // Reading the text back shows that the serving loop answers xclip, and gives the content the
    // picture must then replace.
    ASSERT_EQ(RunServing({"-selection", "clipboard", "-o"}).standardOutput, "before");

    TBitmap bitmap;
    MakePicture(bitmap, palette);
    Clipboard()->Assign(&bitmap);

    // TARGETS lists the formats the clipboard owner offers: a PNG must be offered and the old text
    // must not be.
    const Output targets = RunServing({"-selection", "clipboard", "-t", "TARGETS", "-o"});
    ASSERT_TRUE(targets.finished);
    EXPECT_TRUE(targets.standardOutput.contains("image/png")) << targets.standardOutput.data();
    EXPECT_FALSE(targets.standardOutput.contains("UTF8_STRING")) << targets.standardOutput.data();

    const Output png = RunServing({"-selection", "clipboard", "-t", "image/png", "-o"});
    ASSERT_TRUE(png.finished);
    EXPECT_EQ(png.exitCode, 0);
    // The PNG is decoded and compared pixel by pixel with the bitmap's own image, so a palette
    // picture must arrive with the same colours.
    const QImage pasted = QImage::fromData(png.standardOutput, "PNG");
    ASSERT_FALSE(pasted.isNull()) << "palette " << palette;
    EXPECT_EQ(pasted.size(), QSize(37, 23));
    EXPECT_EQ(PixelsOf(pasted), PixelsOf(bitmap.ToImage())) << "palette " << palette;
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The application object is created after InitGoogleTest has taken its flags out of argv. The
  // clipboard needs it to exist.
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
