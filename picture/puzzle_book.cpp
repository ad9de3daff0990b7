// SPDX-License-Identifier: MIT
#include "picture/puzzle_book.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/exception.h"
#include "picture/file_replacement_device.h"
#include "picture/picture_sheet.h"
#include "picture/sheet_image.h"
#include "picture/tile_walk.h"

namespace {

const char kHeadingFont[] = "IPAPGothic";
constexpr double kMarginMillimetres = 15;
constexpr int kHeadingPoints = 16;

// Qt's own diagnostics (a missing runtime folder, say) are not the reader's business: what
// matters reaches the caller as an Exception.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "korvane-maze: %s\n", message.toLocal8Bit().constData());
  }
}

// Fonts need a GUI application; korvane-maze has none until it makes a book. The offscreen
// platform needs no display.
std::unique_ptr<QGuiApplication> GuiApplicationIfNone() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  qInstallMessageHandler(QuietQtMessages);
  static int argc = 3;
  static char name[] = "korvane-maze";
  static char platformOption[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, platformOption, platform, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

struct PuzzleBook::Book {
  Book(const std::string& path, Paper paper, const PictureSheet& sheet, bool landscape)
      : application(GuiApplicationIfNone()),
        sheet(sheet.Image()),
        file(path),
        writer(&file.Device()) {
    font.setFamily(kHeadingFont);
    font.setPointSize(kHeadingPoints);
    if (QFontInfo(font).family() != kHeadingFont) {
      throw Exception(std::string("cannot write ") + path + ": the font " + kHeadingFont +
                      " is not installed (Debian package fonts-ipafont-gothic)");
    }
    writer.setCreator(QStringLiteral("korvane-maze " KORVANE_VERSION));
    writer.setTitle(QStringLiteral("迷路"));
    writer.setPageLayout(QPageLayout(
        QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
    if (!painter.begin(&writer)) file.Fail("the PDF writer could not start");
    painter.setFont(font);
  }

  // One page: the heading at the top of the printable area, the picture scaled uniformly into
  // the rest and centred there.
  void DrawPage(const QString& heading, const QImage& picture) {
    if (pages++ > 0 && !writer.newPage()) file.Fail("the PDF writer could not add a page");
    const QRectF area(QPointF(0, 0),
                      QSizeF(writer.pageLayout().paintRectPixels(writer.resolution()).size()));
    const double line = QFontMetricsF(font, &writer).height();
    painter.drawText(QRectF(0, 0, area.width(), line), Qt::AlignHCenter | Qt::AlignTop, heading);
    const double top = line * 1.5;
    const double scale =
        std::min(area.width() / picture.width(), (area.height() - top) / picture.height());
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    const QRectF target(
        QPointF((area.width() - size.width()) / 2, top + (area.height() - top - size.height()) / 2),
        size);
    // Sharp pixels, and the picture's own pixels in the file.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, picture);
  }

  std::unique_ptr<QGuiApplication> application;  // first made, last gone
  const SheetImage& sheet;
  FileReplacementDevice file;
  QPdfWriter writer;
  QPainter painter;
  QFont font;
  std::vector<MazeCodes> answers;
  int puzzles = 0;
  int pages = 0;
};

PuzzleBook::PuzzleBook(const std::string& path, Paper paper, const PictureSheet& sheet, int columns,
                       int rows)
    : book_(std::make_unique<Book>(path, paper, sheet, columns > rows)) {}

PuzzleBook::~PuzzleBook() = default;

void PuzzleBook::AddPuzzle(const quarn& maze) {
  book_->DrawPage(QStringLiteral("迷路 %1").arg(++book_->puzzles),
                  DrawMazeImage(MazeCodes(maze), book_->sheet));
}

void PuzzleBook::AddAnswer(const quarn& maze) { book_->answers.emplace_back(maze); }

void PuzzleBook::Finish() {
  for (size_t k = 0; k < book_->answers.size(); ++k) {
    book_->DrawPage(QStringLiteral("答え %1").arg(k + 1),
                    DrawMazeImage(book_->answers[k], book_->sheet));
  }
  if (!book_->painter.end()) book_->file.Fail("the PDF writer could not finish");
  book_->file.Commit();
}
