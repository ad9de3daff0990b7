// SPDX-License-Identifier: MIT
#include "book/picture_streams.h"

#include <libdeflate.h>
#include <zlib.h>

#include <QImage>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>

#include <unistd.h>

#include "base/exception.h"
#include "book/temporary_file.h"
#include "picture/sheet_format.h"

namespace {

// Flate's level: what the writers of PDF use by default.
constexpr int kLevel = 6;
// A picture whose filtered rows fit in this many bytes is compressed whole (the faster way);
// a larger one row by row as it is made.
constexpr size_t kWholeBytes = size_t{6} << 20;
// The pictures are read a band of at most this many of their own pixels at a time.
constexpr int64_t kBandPixels = int64_t{1} << 20;
// Compressed bytes are passed on in pieces of this size.
constexpr size_t kPiece = size_t{256} << 10;

// Why the pictures' file could not be written: the system's reason, as for the book's own file
// (a file-size limit is the same limit); a full disk is named where it is, the temporary folder.
std::string WriteFailure(int error) {
  std::string reason = std::strerror(error);
  if (error == ENOSPC || error == EDQUOT) reason += " (the temporary folder of the pictures)";
  return reason;
}

}  // namespace

int BitsFor(size_t colours) {
  for (const int bits : {1, 2, 4}) {
    if (colours <= (size_t{1} << bits)) return bits;
  }
  return 8;
}

PicturePalette PaletteOf(const SheetImage& sheet) {
  PicturePalette palette;
  const QImage tiles = SheetPixels(sheet);
  std::unordered_map<QRgb, uint8_t> index;
  const auto add = [&](QRgb colour) {
    colour |= 0xFF000000;
    const auto [at, added] = index.emplace(colour, static_cast<uint8_t>(palette.colours.size()));
    if (added) palette.colours.push_back(colour);
    return at->second;
  };
  if (tiles.format() == QImage::Format_Indexed8) {
    const QList<QRgb> table = tiles.colorTable();
    for (int y = 0; y < tiles.height(); ++y) {
      const uchar* line = tiles.constScanLine(y);
      for (int x = 0; x < tiles.width(); ++x) palette.known[line[x]] = true;
    }
    for (int i = 0; i < 256; ++i) {
      if (palette.known[i] && i < table.size()) palette.ofIndex[i] = add(table[i]);
    }
  } else {
    const QImage rgb = tiles.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height() && palette.colours.size() <= 256; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < rgb.width() && palette.colours.size() <= 256; ++x) add(line[x]);
    }
    if (palette.colours.size() > 256) {
      palette.colours.clear();
      palette.bits = 24;
      return palette;
    }
  }
  palette.bits = BitsFor(palette.colours.size());
  // Grays on the levels of those bits are written as the levels themselves.
  const int step = 255 / ((1 << palette.bits) - 1);
  palette.gray = std::all_of(palette.colours.begin(), palette.colours.end(), [&](QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) % step == 0;
  });
  if (palette.gray) {
    std::array<uint8_t, 256> level{};
    for (size_t i = 0; i < palette.colours.size(); ++i) {
      level[i] = static_cast<uint8_t>(qRed(palette.colours[i]) / step);
    }
    for (uint8_t& i : palette.ofIndex) i = level[i];
    palette.colours.clear();
    for (int v = 0; v < 256; v += step) palette.colours.push_back(qRgb(v, v, v));
  }
  return palette;
}

PredictorParameters PredictorOf(const PicturePalette& palette, int columns) {
  // A row of one bit a pixel is narrow enough that Flate finds the row above it whole; the
  // predictor's differences of bit patterns would only add to it.
  return palette.bits == 24 ? PredictorParameters{true, 3, 8, columns}
                            : PredictorParameters{palette.bits > 1, 1, palette.bits, columns};
}

// Flate for one picture at a time: whole with libdeflate when the picture is small enough to
// hold, row by row with zlib when it is not. Both keep their state and buffers between pictures.
class PictureStreams::Compressor {
 public:
  using Out = std::function<void(const unsigned char*, size_t)>;

  Compressor() : whole_(libdeflate_alloc_compressor(kLevel)), piece_(kPiece) {
    if (whole_ == nullptr || deflateInit(&stream_, kLevel) != Z_OK) throw EOutOfMemory();
  }
  ~Compressor() {
    libdeflate_free_compressor(whole_);
    deflateEnd(&stream_);
  }

  // `whole` when libdeflate may take the picture whole.
  void Begin(size_t bytes, bool whole) {
    byRows_ = !whole || bytes > kWholeBytes;
    if (byRows_) {
      deflateReset(&stream_);
    } else {
      input_.clear();
      input_.reserve(bytes);
    }
  }

  void Put(const unsigned char* data, size_t size, const Out& out) {
    if (!byRows_) {
      input_.insert(input_.end(), data, data + size);
      return;
    }
    stream_.next_in = const_cast<unsigned char*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    Deflate(Z_NO_FLUSH, out);
  }

  void End(const Out& out) {
    if (byRows_) {
      Deflate(Z_FINISH, out);
      return;
    }
    output_.resize(libdeflate_zlib_compress_bound(whole_, input_.size()));
    const size_t size = libdeflate_zlib_compress(whole_, input_.data(), input_.size(),
                                                 output_.data(), output_.size());
    if (size == 0) throw EOutOfMemory();  // the bound is always enough
    out(output_.data(), size);
  }

 private:
  void Deflate(int flush, const Out& out) {
    int status = Z_OK;
    do {
      stream_.next_out = piece_.data();
      stream_.avail_out = static_cast<uInt>(piece_.size());
      status = deflate(&stream_, flush);
      if (status == Z_STREAM_ERROR) throw EOutOfMemory();
      out(piece_.data(), piece_.size() - stream_.avail_out);
    } while (stream_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
  }

  libdeflate_compressor* whole_;
  z_stream stream_{};
  bool byRows_ = false;
  std::vector<unsigned char> input_;
  std::vector<unsigned char> output_;
  std::vector<unsigned char> piece_;
};

PictureStreams::PictureStreams(const SheetImage& sheet)
    : sheet_(sheet),
      palette_(PaletteOf(sheet)),
      file_(UnnamedTemporaryFile()),
      compressor_(std::make_unique<Compressor>()) {}

PictureStreams::~PictureStreams() { std::fclose(file_); }

void PictureStreams::Append(const unsigned char* data, size_t size) {
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) {
    throw Exception(WriteFailure(errno));
  }
  written_ += size;
}

namespace {

// Packs `count` pixels of value v at `bits` a pixel after the ones packed so far.
class RowPacker {
 public:
  RowPacker(unsigned char* out, int bits) : out_(out), bits_(bits) {}

  void Run(unsigned value, int64_t count) {
    if (bits_ == 8) {
      std::memset(out_, static_cast<int>(value), static_cast<size_t>(count));
      out_ += count;
      return;
    }
    for (; count > 0 && used_ > 0; --count) One(value);
    const int perByte = 8 / bits_;
    const int64_t bytes = count / perByte;
    unsigned fill = 0;
    for (int k = 0; k < perByte; ++k) fill = (fill << bits_) | value;
    std::memset(out_, static_cast<int>(fill), static_cast<size_t>(bytes));
    out_ += bytes;
    for (count -= bytes * perByte; count > 0; --count) One(value);
  }

  void Finish() {
    if (used_ > 0) *out_++ = static_cast<unsigned char>(partial_ << (8 - used_));
    used_ = 0;
  }

 private:
  void One(unsigned value) {
    partial_ = (partial_ << bits_) | value;
    used_ += bits_;
    if (used_ == 8) {
      *out_++ = static_cast<unsigned char>(partial_);
      partial_ = 0;
      used_ = 0;
    }
  }

  unsigned char* out_;
  const int bits_;
  unsigned partial_ = 0;
  int used_ = 0;
};

[[noreturn]] void UnknownColour() {
  throw Exception("a maze's picture holds a colour its design does not");
}

}  // namespace

int PictureStreams::Add(const MazeCodes& maze, int factor) {
  const int n = sheet_.tileSize;
  const int pixelsWide = maze.width * n;
  Stream stream;
  stream.offset = written_;
  stream.width = pixelsWide * factor;
  stream.height = maze.height * n * factor;
  const int bits = palette_.bits;
  const size_t rowBytes = (static_cast<size_t>(stream.width) * static_cast<size_t>(bits) + 7) / 8;
  const size_t step = static_cast<size_t>(std::max(1, bits / 8));  // the predictor's pixel bytes
  row_.resize(rowBytes);
  filtered_.resize(rowBytes + 1);
  repeated_.assign(rowBytes + 1, 0);
  filtered_[0] = 1;  // Sub: each byte less the pixel before it
  repeated_[0] = 2;  // Up: each byte less the one above, all nothing
  const auto out = [this](const unsigned char* data, size_t size) { Append(data, size); };
  const bool predicted = PredictorOf(palette_, stream.width).predictor;
  // Rows of one bit a pixel, unpredicted, come out smaller from zlib's matching of whole rows.
  compressor_->Begin((rowBytes + 1) * static_cast<size_t>(stream.height), predicted);
  std::unordered_map<QRgb, uint8_t> ofColour;
  for (size_t i = 0; i < palette_.colours.size(); ++i) {
    ofColour.emplace(palette_.colours[i], static_cast<uint8_t>(i));
  }

  const int64_t tileRowPixels = int64_t{pixelsWide} * n;
  const int bandRows = static_cast<int>(std::max<int64_t>(1, kBandPixels / tileRowPixels));
  for (int top = 0; top < maze.height; top += bandRows) {
    const int rows = std::min(bandRows, maze.height - top);
    const QImage band = DrawMazeImage(MazeCodes(maze, top, rows), sheet_);
    if (band.isNull()) throw EOutOfMemory();
    const bool indexed = band.format() == QImage::Format_Indexed8;
    for (int y = 0; y < band.height(); ++y) {
      const uchar* line = band.constScanLine(y);
      if (bits == 24) {
        unsigned char* to = row_.data();
        const QRgb* from = reinterpret_cast<const QRgb*>(line);
        const QList<QRgb> table = indexed ? band.colorTable() : QList<QRgb>();
        for (int x = 0; x < pixelsWide; ++x) {
          const QRgb c = indexed ? table.value(line[x]) : from[x];
          for (int k = 0; k < factor; ++k, to += 3) {
            to[0] = static_cast<unsigned char>(qRed(c));
            to[1] = static_cast<unsigned char>(qGreen(c));
            to[2] = static_cast<unsigned char>(qBlue(c));
          }
        }
      } else {
        RowPacker packer(row_.data(), bits);
        for (int x = 0; x < pixelsWide;) {
          int end = x + 1;
          unsigned value = 0;
          if (indexed) {
            if (!palette_.known[line[x]]) UnknownColour();
            value = palette_.ofIndex[line[x]];
            while (end < pixelsWide && line[end] == line[x]) ++end;
          } else {
            const QRgb* from = reinterpret_cast<const QRgb*>(line);
            const auto at = ofColour.find(from[x] | 0xFF000000);
            if (at == ofColour.end()) UnknownColour();
            value = at->second;
            while (end < pixelsWide && from[end] == from[x]) ++end;
          }
          packer.Run(value, int64_t{end - x} * factor);
          x = end;
        }
        packer.Finish();
      }
      if (!predicted) {
        for (int k = 0; k < factor; ++k) compressor_->Put(row_.data(), row_.size(), out);
        continue;
      }
      for (size_t i = 0; i < rowBytes; ++i) {
        filtered_[i + 1] = static_cast<unsigned char>(row_[i] - (i >= step ? row_[i - step] : 0));
      }
      compressor_->Put(filtered_.data(), filtered_.size(), out);
      for (int k = 1; k < factor; ++k) compressor_->Put(repeated_.data(), repeated_.size(), out);
    }
  }
  compressor_->End(out);
  stream.length = written_ - stream.offset;
  streams_.push_back(stream);
  return static_cast<int>(streams_.size() - 1);
}

void PictureStreams::Read(int n, const std::function<void(const unsigned char*, size_t)>& out) {
  const Stream& stream = At(n);
  if (std::fflush(file_) != 0) throw Exception(WriteFailure(errno));
  std::vector<unsigned char>& piece = readPiece_;
  piece.resize(kPiece);
  for (uint64_t done = 0; done < stream.length;) {
    const size_t size = static_cast<size_t>(std::min<uint64_t>(piece.size(), stream.length - done));
    const ssize_t got = pread(fileno(file_), piece.data(), size,
                              static_cast<off_t>(stream.offset + done));
    if (got <= 0) {
      throw Exception(std::string("the temporary file of the pictures cannot be read: ") +
                      (got < 0 ? std::strerror(errno) : "it ends early"));
    }
    out(piece.data(), static_cast<size_t>(got));
    done += static_cast<uint64_t>(got);
  }
}
