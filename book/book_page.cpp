// SPDX-License-Identifier: MIT
#include "book/book_page.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "book/book_font.h"
#include "book/book_mazes.h"
#include "book/book_plan.h"
#include "book/pixel_blocks.h"
#include "book/title_block.h"
#include "picture/picture_files.h"
#include "picture/sheet_format.h"

namespace {

// A picture is handed to the painter in bands of whole tile rows of at most this many pixels
// (as enlarged): Qt's PDF writer makes two colour copies of each image it embeds, which for the
// largest maze would be gigabytes. Bands of 4 MB in 32-bit colour are also three times faster
// than of 16 MB: the copies are made in memory the allocator keeps, not mapped and faulted in
// anew for each band.
constexpr int64_t kBandPixels = int64_t{1} << 20;
// A writer that makes the pictures' streams itself has the same bands: viewers scale each band
// on its own, so that other bands would render differently at a lower resolution.

// The name line's rules: their thickness, and the gap between a word and its rule, in millimetres.
constexpr double kRuleWidth = 0.25;
constexpr double kRuleGap = 2;

class PagePainter {
 public:
  PagePainter(QPainter& painter, const BookPlan& plan, const SheetImage& sheet, int page,
              const PictureStandIns& standIns)
      : painter_(painter),
        plan_(plan),
        settings_(plan.request.settings),
        words_(BookWordsIn(settings_.kana)),
        sheet_(sheet),
        page_(page),
        perMillimetre_(painter.device()->logicalDpiX() / 25.4),
        paged_(dynamic_cast<QPagedPaintDevice*>(painter.device()) != nullptr),
        standIns_(paged_ ? standIns : PictureStandIns()) {}

  // The title page's lines: bottom up in the upper half, from an eighth down in the lower.
  void TitlePage() {
    const std::vector<WrappedText>& set = plan_.type.titleBlock;
    for (const TitlePlace place : {TitlePlace::Upper, TitlePlace::Lower}) {
      const BookBox area = TitlePlaceArea(plan_.puzzleLayout, place);
      double height = 0;
      for (size_t i = 0; i < set.size(); ++i) {
        if (kTitleBlock[i].place == place && !set[i].lines.isEmpty()) {
          height += set[i].lines.size() * LineHeight(set[i].points);
        }
      }
      double top =
          place == TitlePlace::Upper ? area.top + area.height - height : area.top + area.height / 8;
      for (size_t i = 0; i < set.size(); ++i) {
        if (kTitleBlock[i].place != place || set[i].lines.isEmpty()) continue;
        const double line = LineHeight(set[i].points);
        for (const QString& text : set[i].lines) {
          Write({area.left, top, area.width, line}, set[i].points, Qt::AlignCenter, text);
          top += line;
        }
      }
    }
  }

  // The page number at the foot: on the outer edge of facing pages.
  void Foot(const PageLayout& layout) {
    const int side = !settings_.twoSided ? Qt::AlignHCenter
                     : page_ % 2 == 1    ? Qt::AlignRight
                                         : Qt::AlignLeft;
    Write(layout.Foot(), plan_.type.foot, side | Qt::AlignBottom, QString::number(page_));
  }

  // 名前 and 日付, each before a rule to write on.
  void NameLine() {
    const double points = plan_.type.nameLine;
    const BookBox band = plan_.puzzleLayout.NameLine();
    const double baseline = band.top + band.height * 2 / 3;
    const double textHeight = LineHeight(points);
    const auto field = [&](const char* word, double left, double right) {
      const QString text = QString::fromUtf8(word);
      const double width = TextWidth(text, points);
      Write({left, baseline - textHeight, width * 1.1, textHeight}, points,
            Qt::AlignLeft | Qt::AlignBottom, text);
      const QRectF rule = Pixels({left + width + kRuleGap, baseline, 0, 0});
      const QRectF end = Pixels({right, baseline, 0, 0});
      painter_.drawLine(rule.topLeft(), end.topLeft());
    };
    painter_.save();
    painter_.setPen(QPen(Qt::black, kRuleWidth * perMillimetre_));
    const double split = band.left + band.width * 0.62;
    field(words_.name, band.left, split - kRuleGap * 2);
    field(words_.date, split, band.left + band.width);
    painter_.restore();
  }

  // Puzzle k in its slot: 迷路 k, its number in the sequence and its size below.
  void Puzzle(int slot, int k, const MazeCodes& maze) {
    const BookType& type = plan_.type;
    const BrokenText label = PuzzleLabel(QString::number(plan_.contents.first + k),
                                         QString::number(maze.width), QString::number(maze.height));
    Maze(plan_.puzzleLayout, slot, {PuzzleHeading(words_, QString::number(k + 1))},
         type.puzzleHeading, label.Lines(type.label.lines), maze);
  }

  // Answer k in its slot: 答え k with its puzzle's page.
  void Answer(int slot, int k, const MazeCodes& maze) {
    const BookType& type = plan_.type;
    const BrokenText heading = AnswerHeading(words_, QString::number(k + 1),
                                             QString::number(plan_.sequence.PuzzlePage(k + 1)));
    Maze(plan_.answerLayout, slot, heading.Lines(type.answerHeading.lines),
         type.answerHeading.points, {}, maze);
  }

 private:
  // A box of the printable area of the page in the device's pixels.
  QRectF Pixels(const BookBox& box) const {
    const double left = plan_.pages.PrintableLeft(settings_, page_) + box.left;
    const double top = settings_.margin + box.top;
    return QRectF(left * perMillimetre_, top * perMillimetre_, box.width * perMillimetre_,
                  box.height * perMillimetre_);
  }

  // One line of text in a box, at a size that the plan found to fit it.
  void Write(const BookBox& box, double points, int alignment, const QString& text) {
    painter_.setFont(BookFont(points));
    painter_.drawText(Pixels(box), alignment | Qt::TextSingleLine, text);
  }

  // Lines of text one below the other from the top of a box, centred across it.
  void WriteLines(const BookBox& box, const QStringList& lines, double points) {
    double top = box.top;
    for (const QString& line : lines) {
      Write({box.left, top, box.width, LineHeight(points)}, points, Qt::AlignHCenter | Qt::AlignTop,
            line);
      top += LineHeight(points);
    }
  }

  // The maze's heading (and, for a puzzle, its label below), then its picture in bands, each
  // drawn from the maze's codes; on a paged device enlarged to print at kPrintPpi.
  void Maze(const PageLayout& layout, int slot, const QStringList& heading, double headingPoints,
            const QStringList& label, const MazeCodes& maze) {
    const int n = sheet_.tileSize;
    const double pixelsWide = static_cast<double>(maze.width) * n;
    const BookBox box = layout.Picture(slot, pixelsWide, static_cast<double>(maze.height) * n);
    // The heading's lines at the foot of its band, just above the picture.
    BookBox band = layout.HeadingAbove(slot, box);
    const double lines = heading.size() * LineHeight(headingPoints) +
                         label.size() * LineHeight(plan_.type.label.points);
    band.top += std::max(0.0, band.height - lines);
    WriteLines(band, heading, headingPoints);
    band.top += heading.size() * LineHeight(headingPoints);
    WriteLines(band, label, plan_.type.label.points);
    // On an image each picture pixel is first a block of at least one image pixel: the
    // smoothing below then only ever shrinks.
    const int factor =
        BlockFactor(pixelsWide, box.width, paged_ ? kPrintPpi : perMillimetre_ * 25.4);
    const double rowHeight = box.height / maze.height;
    const int64_t rowPixels = int64_t{maze.width} * n * n * factor * factor;
    const int bandRows = static_cast<int>(std::max<int64_t>(1, kBandPixels / rowPixels));
    for (int top = 0; top < maze.height; top += bandRows) {
      const int rows = std::min(bandRows, maze.height - top);
      const BookBox part{box.left, box.top + top * rowHeight, box.width, rows * rowHeight};
      if (standIns_) {
        painter_.drawImage(Pixels(part), standIns_(MazeCodes(maze, top, rows), factor));
        continue;
      }
      const QImage picture =
          EnlargeByBlocks(DrawMazeImage(MazeCodes(maze, top, rows), sheet_), factor);
      if (paged_) {
        painter_.drawImage(Pixels(part), InFewestBits(picture));
        continue;
      }
      // On an image (the screen's preview) a picture scaled by a fraction of a pixel would show
      // its corridors and walls a pixel wider or narrower by turns: each band is averaged down
      // to the whole pixels between its rounded edges, which meet the next band's.
      const QRectF exact = Pixels(part);
      const QPoint topLeft(qRound(exact.left()), qRound(exact.top()));
      const QSize size(std::max(1, qRound(exact.right()) - topLeft.x()),
                       std::max(1, qRound(exact.bottom()) - topLeft.y()));
      painter_.drawImage(topLeft,
                         picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
  }

  QPainter& painter_;
  const BookPlan& plan_;
  const BookSettings& settings_;
  const BookWords& words_;
  const SheetImage& sheet_;
  const int page_;
  const double perMillimetre_;
  const bool paged_;
  const PictureStandIns standIns_;
};

}  // namespace

void PaintBookPage(QPainter& painter, const BookPlan& plan, const PictureSheet& sheet,
                   const BookMazes& mazes, int page, const PictureStandIns& standIns) {
  // Sharp pixels, and the picture's own pixels in the file; set only where they differ, so that
  // a writer set so once writes nothing for them on each page.
  for (const auto& [hint, on] : {std::pair{QPainter::SmoothPixmapTransform, false},
                                 std::pair{QPainter::LosslessImageRendering, true}}) {
    if (painter.testRenderHint(hint) != on) painter.setRenderHint(hint, on);
  }
  PagePainter paint(painter, plan, sheet.Image(), page, standIns);
  const BookPlan::Mazes on = plan.MazesOn(page);
  switch (plan.KindOf(page)) {
    case BookPageKind::Title:
      paint.TitlePage();
      break;
    case BookPageKind::Puzzles:
      paint.Foot(plan.puzzleLayout);
      if (plan.request.settings.nameLine) paint.NameLine();
      for (int slot = 0; slot < on.count; ++slot) {
        paint.Puzzle(slot, on.first + slot, mazes.Puzzle(on.first + slot));
      }
      break;
    case BookPageKind::Answers:
      paint.Foot(plan.answerLayout);
      for (int slot = 0; slot < on.count; ++slot) {
        paint.Answer(slot, on.first + slot, mazes.Answer(on.first + slot));
      }
      break;
    case BookPageKind::Blank:
      break;
  }
}
