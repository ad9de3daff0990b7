// SPDX-License-Identifier: MIT
#include "book/book_finish.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QIODevice>
#include <algorithm>
#include <exception>
#include <map>
#include <new>
#include <set>

#include "base/decimal_text.h"
#include "base/exception.h"
#include "book/picture_streams.h"

namespace {

// The first pixel of a stand-in; the second holds the picture's number.
constexpr QRgb kStandInMark = 0xFF4B4F52;
// The second pixel's red, green and blue bytes carry the picture number, so n must stay below 2^24
// (16777216); PictureStandIn refuses anything larger, and StandInNumber reads the number back from
// those three bytes.
constexpr int kMostStandIns = 1 << 24;

using Object = QPDFObjectHandle;

// The pictures' streams, passed from the temporary file as the writer asks for them. A failure
// is kept: qpdf may turn an exception from here into a warning.
class SpooledPictures final : public Object::StreamDataProvider {
 public:
  explicit SpooledPictures(PictureStreams& pictures) : pictures_(pictures) {}

  // Records which picture feeds each image object, keyed by object id and generation. Picture
  // calls this before replaceStreamData so that provideStreamData can find the number when qpdf
  // asks for the bytes.
  void Place(QPDFObjGen image, int n) { of_[image] = n; }

  // qpdf calls this while writing, once for each replaced image. An unplaced object makes of_.at
  // throw std::out_of_range, which is caught like any read failure; only the first failure is
  // kept.
  void provideStreamData(QPDFObjGen const& image, Pipeline* pipeline) override {
    try {
      pictures_.Read(of_.at(image), [pipeline](const unsigned char* data, size_t size) {
        pipeline->write(data, size);
      });
    } catch (...) {
      if (!failure_) failure_ = std::current_exception();
    }
    // Reached on success and after a caught failure alike, so the writer's pipeline for this
    // stream is always ended.
    pipeline->finish();
  }

  // Called after the writer finishes, so a read failure that qpdf turned into a warning still
  // makes FinishBook throw.
  void Check() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  PictureStreams& pictures_;
  std::map<QPDFObjGen, int> of_;
  std::exception_ptr failure_;
};

// The end of qpdf's output chain: each chunk goes straight to the device. There is no next
// pipeline, and finish does nothing, so the device stays open for the caller.
class DevicePipeline final : public Pipeline {
 public:
  explicit DevicePipeline(QIODevice& device) : Pipeline("book", nullptr), device_(device) {}
  void write(unsigned char const* data, size_t size) override {
    device_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  void finish() override {}

 private:
  QIODevice& device_;
};

// The picture a stand-in tells, or -1 for any other image.
int StandInNumber(Object image) {
  // An image counts as a picture marker only when it is 2 x 1, its decoded data is exactly 6
  // bytes, and its first pixel is kStandInMark.
  Object dictionary = image.getDict();
  if (!dictionary.getKey("/Width").isInteger() || dictionary.getKey("/Width").getIntValue() != 2 ||
      !dictionary.getKey("/Height").isInteger() || dictionary.getKey("/Height").getIntValue() != 1)
    return -1;
  Pl_Buffer buffer("stand-in");
  // Generalized decoding undoes lossless filters such as Flate. An image Qt wrote as JPEG cannot
  // be decoded at this level, so it is left as an ordinary image.
  if (!image.pipeStreamData(&buffer, 0, qpdf_dl_generalized)) return -1;  // drawn as JPEG
  const std::unique_ptr<Buffer> data(buffer.getBuffer());
  const unsigned char* p = data->getBuffer();
  if (data->getSize() != 6 || QRgb(0xFF000000 | p[0] << 16 | p[1] << 8 | p[2]) != kStandInMark)
    return -1;
  // Bytes 3 to 5 are the second pixel's colour, read as one big-endian number; for example 00 01
  // 02 gives picture 258.
  return p[3] << 16 | p[4] << 8 | p[5];
}

// Written with three decimals through FixedDecimalText, so a box edge such as 0.110000001 appears
// as 0.11.
Object Points(double value) { return Object::newReal(FixedDecimalText(value, 3)); }

// The colour space of the pictures: gray, 24-bit colour, or their palette.
Object ColourSpace(QPDF& pdf, const PicturePalette& palette) {
  if (palette.gray) return Object::newName("/DeviceGray");
  if (palette.bits == 24) return Object::newName("/DeviceRGB");
  std::string table;
  for (const QRgb colour : palette.colours) {
    table += {static_cast<char>(qRed(colour)), static_cast<char>(qGreen(colour)),
              static_cast<char>(qBlue(colour))};
  }
  // An indexed space has three bytes per colour in its table and a highest index of count - 1;
  // four colours give a 12-byte table and index 3. It is made indirect, so every picture's
  // dictionary points to the same object through colourSpace_.
  return pdf.makeIndirectObject(Object::newArray(
      {Object::newName("/Indexed"), Object::newName("/DeviceRGB"),
       Object::newInteger(static_cast<long long>(palette.colours.size()) - 1),
       Object::newString(table)}));
}

// FinishBook calls Pages, Author, Outline and then Write, in that order. Pages fills pages_, which
// Outline needs for its destinations, and placed_, which Write checks.
class Finisher {
 public:
  Finisher(QPDF& pdf, PictureStreams& pictures)
      : pdf_(pdf),
        pictures_(pictures),
        spooled_(std::make_shared<SpooledPictures>(pictures)),
        colourSpace_(ColourSpace(pdf, pictures.Palette())) {}

  void Pages(const BookFinish& finish) {
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf_).getAllPages()) {
      pages_.push_back(page.getObjectHandle());
      ExactBox(page.getObjectHandle(), finish.width, finish.height);
      for (auto& [name, image] : page.getImages()) Picture(image);
      Object fonts = page.getObjectHandle().getKey("/Resources").getKey("/Font");
      if (fonts.isDictionary()) {
        for (auto& [name, font] : fonts.ditems()) SubsetName(font);
      }
    }
  }

  // An empty author leaves the document information untouched. Otherwise an /Info dictionary is
  // created if the trailer lacks one.
  void Author(const std::string& author) {
    if (author.empty()) return;
    Object trailer = pdf_.getTrailer();
    if (!trailer.getKey("/Info").isDictionary()) {
      trailer.replaceKey("/Info", pdf_.makeIndirectObject(Object::newDictionary()));
    }
    trailer.getKey("/Info").replaceKey("/Author", Object::newUnicodeString(author));
  }

  void Outline(const std::vector<BookFinish::Entry>& entries) {
    if (entries.empty() || pages_.empty()) return;
    Object outlines = pdf_.makeIndirectObject(Object::newDictionary());
    outlines.replaceKey("/Type", Object::newName("/Outlines"));
    std::vector<Object> items;
    for (const BookFinish::Entry& entry : entries) {
      // Page numbers outside the book are clamped: page 0 goes to the first page, and page 12 of a
      // 10-page book goes to the last.
      const size_t page = static_cast<size_t>(std::clamp<int>(entry.page, 1, int(pages_.size())));
      Object item = pdf_.makeIndirectObject(Object::newDictionary());
      item.replaceKey("/Title", Object::newUnicodeString(entry.title));
      item.replaceKey("/Parent", outlines);
      item.replaceKey("/Dest", Object::newArray({pages_[page - 1], Object::newName("/Fit")}));
      // Each item is linked both ways to the one before it, so a viewer can walk the outline in
      // either direction.
      if (!items.empty()) {
        item.replaceKey("/Prev", items.back());
        items.back().replaceKey("/Next", item);
      }
      items.push_back(item);
    }
    outlines.replaceKey("/First", items.front());
    outlines.replaceKey("/Last", items.back());
    outlines.replaceKey("/Count", Object::newInteger(static_cast<long long>(items.size())));
    pdf_.getRoot().replaceKey("/Outlines", outlines);
    // Makes a viewer open the book with its outline shown.
    pdf_.getRoot().replaceKey("/PageMode", Object::newName("/UseOutlines"));
  }

  void Write(QIODevice& out) {
    // Picture refuses any number twice, so a smaller count means that some picture was never drawn
    // by Qt and would be missing from the book.
    if (placed_.size() != pictures_.Count()) {
      throw Exception("the PDF writer's file lacks some of the pictures");
    }
    DevicePipeline pipeline(out);
    QPDFWriter writer(pdf_);
    writer.setOutputPipeline(&pipeline);
    // Qt's streams and the pictures are compressed already: passed on as they are.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
    spooled_->Check();
  }

 private:
  // The page's box of the exact size, its top left corner where Qt put it.
  static void ExactBox(Object page, double width, double height) {
    Object box = page.getKey("/MediaBox");
    if (!box.isArray() || box.getArrayNItems() != 4 || !box.getArrayItem(3).isNumber()) {
      throw Exception("the PDF writer's file has a page without its box");
    }
    // The box is rebuilt downward from Qt's top edge, so content placed from the top left stays
    // put. For example, top 842 and height 841.89 give [0 0.11 width 842].
    const double top = box.getArrayItem(3).getNumericValue();
    page.replaceKey("/MediaBox",
                    Object::newArray({Points(0), Points(top - height), Points(width), Points(top)}));
  }

  void Picture(Object image) {
    const int n = StandInNumber(image);
    if (n < 0) return;
    // An out-of-range number or a repeated one throws, because each picture's stream can fill only
    // one image.
    if (static_cast<size_t>(n) >= pictures_.Count() || !placed_.insert(n).second) {
      throw Exception("the PDF writer's file names a picture that is not there");
    }
    const PictureStreams::Stream& stream = pictures_.At(n);
    const PredictorParameters predictor = PredictorOf(pictures_.Palette(), stream.width);
    spooled_->Place(image.getObjGen(), n);
    // The provider supplies the data only when the writer asks for it. Predictor 15 lets the PNG
    // predictor vary row by row; with no predictor the decode parameters are null.
    image.replaceStreamData(
        spooled_, Object::newName("/FlateDecode"),
        predictor.predictor
            ? Object::parse("<< /Predictor 15 /Colors " + std::to_string(predictor.colors) +
                            " /BitsPerComponent " + std::to_string(predictor.bitsPerComponent) +
                            " /Columns " + std::to_string(predictor.columns) + " >>")
            : Object::newNull());
    Object dictionary = image.getDict();
    // The 2 x 1 marker's dictionary is given the real picture's size, depth and the shared colour
    // space, so the new stream is read correctly.
    dictionary.replaceKey("/Width", Object::newInteger(stream.width));
    dictionary.replaceKey("/Height", Object::newInteger(stream.height));
    dictionary.replaceKey("/BitsPerComponent", Object::newInteger(predictor.bitsPerComponent));
    dictionary.replaceKey("/ColorSpace", colourSpace_);
  }

  // A subset of a font is named with a tag of six capitals and a plus: Qt gives the tag to its
  // descriptor only.
  void SubsetName(Object font) {
    // Each font object is handled once, however many pages list it. Only a font with exactly one
    // descendant font is considered.
    if (!font.isDictionary() || !fonts_.insert(font.getObjGen()).second) return;
    Object descendants = font.getKey("/DescendantFonts");
    if (!descendants.isArray() || descendants.getArrayNItems() != 1) return;
    Object cidFont = descendants.getArrayItem(0);
    Object name = cidFont.getKey("/FontDescriptor").getKey("/FontName");
    if (!name.isName()) return;
    const std::string tagged = name.getName();  // "/ABCDEF+Name"
    // For example, "/ABCDEF+Name" has six capitals after the slash, then '+' at index 7, and more
    // characters after it; substr(8) is then "Name".
    const bool isTagged = tagged.size() > 8 && tagged[7] == '+' &&
                          std::all_of(tagged.begin() + 1, tagged.begin() + 7,
                                      [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!isTagged) return;
    for (Object named : {font, cidFont}) {
      Object base = named.getKey("/BaseFont");
      // /BaseFont is renamed only when it is the untagged name, so "/Name" becomes "/ABCDEF+Name"
      // in both the font and its descendant.
      if (base.isName() && base.getName() == "/" + tagged.substr(8)) {
        named.replaceKey("/BaseFont", Object::newName(tagged));
      }
    }
  }

  QPDF& pdf_;
  PictureStreams& pictures_;
  std::shared_ptr<SpooledPictures> spooled_;
  Object colourSpace_;
  std::vector<Object> pages_;
  std::set<int> placed_;
  std::set<QPDFObjGen> fonts_;
};

}  // namespace

QImage PictureStandIn(int n) {
  if (n < 0 || n >= kMostStandIns) throw Exception("a book holds too many pictures");
  QImage standIn(2, 1, QImage::Format_RGB32);
  // A null image here means the 2 x 1 pixel buffer could not be allocated.
  if (standIn.isNull()) throw EOutOfMemory();
  standIn.setPixel(0, 0, kStandInMark);
  standIn.setPixel(1, 0, 0xFF000000 | static_cast<QRgb>(n));
  return standIn;
}

void FinishBook(FILE* qtFile, PictureStreams& pictures, const BookFinish& finish, QIODevice& out) {
  try {
    QPDF pdf;
    // Warnings are suppressed, so problems reach the caller only as exceptions and through
    // SpooledPictures::Check.
    pdf.setSuppressWarnings(true);
    // The name is used in qpdf's messages. Passing false leaves qtFile open, so the caller still
    // owns it.
    pdf.processFile("the PDF writer's file", qtFile, false);
    Finisher finisher(pdf, pictures);
    finisher.Pages(finish);
    finisher.Author(finish.author);
    finisher.Outline(finish.outline);
    finisher.Write(out);
  } catch (const Exception&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  } catch (const std::exception& e) {
    throw Exception(std::string("the PDF cannot be finished: ") + e.what());
  }
}
