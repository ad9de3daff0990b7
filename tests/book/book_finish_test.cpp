// SPDX-License-Identifier: MIT
#include "book/book_finish.h"

#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <memory>
#include <string>

#include "book/gray_sheet.h"
#include "book/picture_streams.h"
#include "book/pixel_blocks.h"
#include "model/quarn.h"
#include "picture/picture_files.h"
#include "picture/sheet_check.h"
#include "picture/sheet_format.h"
#include "toolkit/graphics.h"

namespace {

using Object = QPDFObjectHandle;

// The expected pictures are kept beside the PDF bytes so that each page's decoded image can be
// compared pixel for pixel.
struct Book {
  std::string bytes;
  std::vector<QImage> pictures;  // as enlarged, in the order they were drawn
};

// A finished book of one page a picture, the maze of `design` (in grays when asked) at each
// enlargement: Qt's writer draws the stand-ins, FinishBook puts the pictures in.
Book FinishedBook(const char* design, const std::vector<int>& factors, const BookFinish& finish,
                  bool grays = false) {
  TBitmap tiles;
  tiles.LoadFromResourceName(design);
  const PictureSheet colours(tiles, TileSheetEdge(tiles.Width(), tiles.Height()));
  // gray is declared before sheet and lives as long as it, so the reference stays valid. Without
  // grays it is null and sheet is the colour sheet.
  const std::unique_ptr<PictureSheet> gray = grays ? GraySheet(colours) : nullptr;
  const PictureSheet& sheet = gray ? *gray : colours;
  quarn maze(9, 7);
  // Step is repeated until it returns false, and only then is the maze solved and encoded.
  while (maze.Step()) {
  }
  maze.Solve();
  const MazeCodes codes(maze);
  PictureStreams streams(sheet.Image());
  Book book;
  // FinishBook reads Qt's PDF from a FILE*, so the PDF goes through an anonymous temporary file
  // that is removed when fclose closes it.
  std::unique_ptr<FILE, int (*)(FILE*)> qtFile(std::tmpfile(), &std::fclose);
  {
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pages);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);  // as the book's writer does
    for (size_t k = 0; k < factors.size(); ++k) {
      // A new page comes before every picture but the first, so there is one page per factor. The
      // streams, the pages and the expected pictures all share one order.
      if (k > 0) writer.newPage();
      painter.drawImage(QRectF(100, 100, 2000, 1500),
                        PictureStandIn(streams.Add(codes, factors[k])));
      // The expected picture is the maze drawn from the sheet and enlarged by whole blocks. It is
      // converted to the 32-bit format that Decoded produces, so QImage equality applies.
      book.pictures.push_back(EnlargeByBlocks(DrawMazeImage(codes, sheet.Image()), factors[k])
                                  .convertToFormat(QImage::Format_RGB32));
    }
    // The painter must end before the buffer is copied, or the PDF would be incomplete. The inner
    // block then closes the writer and the buffer before FinishBook runs.
    painter.end();
    std::fwrite(pages.data().data(), 1, static_cast<size_t>(pages.data().size()), qtFile.get());
  }
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  FinishBook(qtFile.get(), streams, finish, out);
  book.bytes = out.data().toStdString();
  return book;
}

// The image as a PDF reader sees it, in 32-bit colour.
QImage Decoded(Object image) {
  Object dictionary = image.getDict();
  const int width = dictionary.getKey("/Width").getIntValueAsInt();
  const int height = dictionary.getKey("/Height").getIntValueAsInt();
  const int bits = dictionary.getKey("/BitsPerComponent").getIntValueAsInt();
  Object space = dictionary.getKey("/ColorSpace");
  std::vector<QRgb> colours;
  // An /Indexed space is [/Indexed base hival lookup], so item 3 is the palette string, read three
  // bytes to an entry.
  if (space.isArray()) {
    const std::string table = space.getArrayItem(3).getStringValue();
    for (size_t i = 0; i + 2 < table.size(); i += 3) {
      colours.push_back(qRgb(uchar(table[i]), uchar(table[i + 1]), uchar(table[i + 2])));
    }
  } else if (space.getName() == "/DeviceGray") {
    const int top = (1 << bits) - 1;
    for (int v = 0; v <= top; ++v)
      colours.push_back(qRgb(v * 255 / top, v * 255 / top, v * 255 / top));
  }
  const std::shared_ptr<Buffer> data = image.getStreamData(qpdf_dl_generalized);
  // Without a palette the data is taken as 8-bit RGB. Rows are padded to whole bytes, so 9 pixels
  // at 4 bits take (36 + 7) / 8 = 5 bytes.
  const size_t rowBytes = (static_cast<size_t>(width) * (colours.empty() ? 24 : bits) + 7) / 8;
  EXPECT_EQ(data->getSize(), rowBytes * static_cast<size_t>(height));
  QImage decoded(width, height, QImage::Format_RGB32);
  // On a size mismatch the failure is already recorded, and the data is not read.
  if (data->getSize() != rowBytes * static_cast<size_t>(height)) return decoded;
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = data->getBuffer() + rowBytes * static_cast<size_t>(y);
    for (int x = 0; x < width; ++x) {
      if (colours.empty()) {
        decoded.setPixel(x, y, qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
      } else {
        const int bit = x * bits;
        // Pixels are packed from the high bit. At 4 bits, an even x takes the high nibble (shift
        // 4) and an odd x the low one (shift 0). at() throws on an index past the palette.
        const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        decoded.setPixel(x, y, colours.at(index));
      }
    }
  }
  return decoded;
}

// Each picture is the maze's own pixels, each a whole block, at the fewest bits that hold the
// design's colours (black and white, and a design in grays, as a gray image); every page has the
// exact size, keeping Qt's top edge (A5 is 595 points high).
TEST(BookFinish, PicturesAtTheFewestBitsAndPagesOfTheExactSize) {
  struct Case {
    const char* design;
    int bits;
    const char* space;
    bool grays = false;
  };
  BookFinish finish;
  finish.width = 300.5;
  // The box keeps Qt's top edge at 595 and ends 400.25 below it, at 194.75, which is why the
  // expected MediaBox starts there.
  finish.height = 400.25;
  for (const Case& c :
       {Case{"YELLOMAP", 4, "/Indexed"}, Case{"CASLEMAP", 4, "/Indexed"},
        Case{"BLACKMAP", 1, "/DeviceGray"}, Case{"GREENMAP", 4, "/Indexed"},
        Case{"LINEMAP", 4, "/DeviceGray", true}, Case{"CASLEMAP", 4, "/DeviceGray", true},
        Case{"BLACKMAP", 1, "/DeviceGray", true}}) {
    // Factors 1 and 3 give two pages, the second picture three times larger than the first.
    const Book book = FinishedBook(c.design, {1, 3}, finish, c.grays);
    QPDF pdf;
    pdf.processMemoryFile(c.design, book.bytes.data(), book.bytes.size());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    ASSERT_EQ(pages.size(), 2u) << c.design;
    for (size_t k = 0; k < pages.size(); ++k) {
      Object box = pages[k].getObjectHandle().getKey("/MediaBox");
      EXPECT_EQ(box.unparse(), "[ 0.000 194.750 300.500 595.000 ]") << c.design;
      const std::map<std::string, Object> images = QPDFPageObjectHelper(pages[k]).getImages();
      ASSERT_EQ(images.size(), 1u);
      Object image = images.begin()->second;
      Object dictionary = image.getDict();
      EXPECT_EQ(dictionary.getKey("/BitsPerComponent").getIntValue(), c.bits) << c.design;
      Object space = dictionary.getKey("/ColorSpace");
      // An indexed space is identified by its array's first item, and a device space by its own
      // name.
      EXPECT_EQ(space.isArray() ? space.getArrayItem(0).getName() : space.getName(), c.space);
      EXPECT_EQ(Decoded(image), book.pictures[k]) << c.design << " picture " << k;
    }
  }
}

// The Author in the document's information, and an outline of the entries in order, each
// pointing to its page.
TEST(BookFinish, AuthorAndOutline) {
  BookFinish finish;
  finish.width = 420;
  finish.height = 595;
  finish.author = "山田 花子";
  finish.outline = {{"迷路", 1}, {"答え", 2}};
  const Book book = FinishedBook("YELLOMAP", {1, 1}, finish);
  QPDF pdf;
  pdf.processMemoryFile("book", book.bytes.data(), book.bytes.size());
  // getUTF8Value decodes the PDF text string, so the Japanese author must come back byte for byte.
  EXPECT_EQ(pdf.getTrailer().getKey("/Info").getKey("/Author").getUTF8Value(), "山田 花子");
  QPDFOutlineDocumentHelper outline(pdf);
  std::vector<QPDFOutlineObjectHelper> entries = outline.getTopLevelOutlines();
  ASSERT_EQ(entries.size(), 2u);
  std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
  for (size_t k = 0; k < entries.size(); ++k) {
    QPDFOutlineObjectHelper entry = entries[k];
    EXPECT_EQ(entry.getTitle(), finish.outline[k].title);
    // Object and generation numbers identify the page, so entry k must point at page k.
    EXPECT_EQ(entry.getDestPage().getObjGen(), pages[k].getObjectHandle().getObjGen());
  }
  EXPECT_EQ(pdf.getRoot().getKey("/PageMode").getName(), "/UseOutlines");
}

// A file that is not Qt's PDF, or that lacks a picture, is a failure, not a book.
TEST(BookFinish, RefusesWhatItCannotFinish) {
  std::unique_ptr<FILE, int (*)(FILE*)> notPdf(std::tmpfile(), &std::fclose);
  std::fputs("%PDF-1.4\nnot a PDF writer's file\n", notPdf.get());
  TBitmap tiles;
  tiles.LoadFromResourceName("YELLOMAP");
  const PictureSheet sheet(tiles, TileSheetEdge(tiles.Width(), tiles.Height()));
  PictureStreams streams(sheet.Image());
  quarn maze(9, 7);
  // A picture is registered, so this case concerns the file rather than a missing picture.
  streams.Add(MazeCodes(maze), 1);
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  EXPECT_THROW(FinishBook(notPdf.get(), streams, {}, out), Exception);
}

}  // namespace
