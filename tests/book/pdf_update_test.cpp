// SPDX-License-Identifier: MIT
#include "book/pdf_update.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "base/exception.h"

namespace {

// A PDF of Qt's making with `pages` A4 pages, whose size Qt rounds to 595 x 842 points.
std::string QtPdf(int pages) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    for (int page = 1; page < pages; ++page) writer.newPage();
  }
  return buffer.data().toStdString();
}

PdfReader ReaderOf(const std::string& file) {
  return [&file](uint64_t offset, size_t size) {
    return offset >= file.size() ? std::string() : file.substr(offset, size);
  };
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Every page gets the exact size, keeping Qt's top edge; the Info gets the author; the catalog an
// outline of its entries, in order; the trailer points back to Qt's cross-reference.
TEST(PdfUpdate, AddsTheExactSizeTheAuthorAndTheOutline) {
  const std::string file = QtPdf(3);
  PdfAdditions additions;
  additions.width = 595.276;
  additions.height = 841.89;
  additions.author = "山田 花子";
  additions.outline = {{"表紙", 1}, {"迷路", 2}, {"答え", 3}};
  const std::string update = PdfUpdate(ReaderOf(file), file.size(), additions);
  EXPECT_EQ(Count(update, "/MediaBox [0 0.110 595.276 842.000]"), 3u);
  EXPECT_EQ(Count(update, "/Author <FEFF5C717530002082B15B50>"), 1u);
  EXPECT_EQ(Count(update, "/Type /Outlines"), 1u);
  EXPECT_EQ(Count(update, "/PageMode /UseOutlines"), 1u);
  EXPECT_EQ(Count(update, "/Title <FEFF"), 3u);
  EXPECT_LT(update.find("<FEFF88687D19>"), update.find("<FEFF8FF78DEF>"));
  const size_t startxref = file.rfind("startxref");
  const std::string previous = std::to_string(std::stoull(file.substr(startxref + 10)));
  EXPECT_NE(update.find("/Prev " + previous + "\n"), std::string::npos);
  EXPECT_EQ(update.substr(update.size() - 6), "%%EOF\n");
}

// Each object of the update is where its cross-reference says, counted from the file's end.
TEST(PdfUpdate, CrossReferencesWhereTheObjectsAre) {
  const std::string file = QtPdf(2);
  PdfAdditions additions;
  additions.width = 600;
  additions.height = 800;
  additions.outline = {{"迷路", 1}};
  const std::string update = PdfUpdate(ReaderOf(file), file.size(), additions);
  const std::string whole = file + update;
  const size_t xref = std::stoull(whole.substr(whole.rfind("startxref") + 10));
  ASSERT_EQ(whole.compare(xref, 5, "xref\n"), 0);
  size_t at = xref + 5;
  int objects = 0;
  while (whole.compare(at, 7, "trailer") != 0) {
    const size_t space = whole.find(' ', at);
    const int first = std::stoi(whole.substr(at, space - at));
    const int count = std::stoi(whole.substr(space + 1));
    at = whole.find('\n', at) + 1;
    for (int k = 0; k < count; ++k, at += 20, ++objects) {
      const size_t offset = std::stoull(whole.substr(at, 10));
      EXPECT_EQ(whole.substr(offset, std::to_string(first + k).size() + 6),
                std::to_string(first + k) + " 0 obj")
          << "object " << first + k;
    }
  }
  EXPECT_EQ(objects, 2 + 2 + 1);  // the pages, the outline and its entry, the catalog
}

TEST(PdfUpdate, RefusesAFileNotOfQtsMaking) {
  const std::string file = "%PDF-1.4\nnot a PDF writer's file\n";
  EXPECT_THROW(PdfUpdate(ReaderOf(file), file.size(), {}), Exception);
}

}  // namespace
