// SPDX-License-Identifier: MIT
// The bitmap as a whole: its size, format and palette, copies of it, and loading it.
#include <QFile>
#include <algorithm>

#include "base/exception.h"
#include "bitmap_store.h"
#include "bmp_reader.h"

TBitmap::TBitmap() : data_(std::make_unique<Data>()), canvas_(*this) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return data_->width; }

int TBitmap::Height() const { return data_->height; }

// Negative sizes count as 0, as for an empty bitmap.
void TBitmap::SetWidth(int width) {
  width = std::max(width, 0);
  if (width == data_->width) return;
  data_->Resize(width, data_->height);
  Changed();
}

void TBitmap::SetHeight(int height) {
  height = std::max(height, 0);
  if (height == data_->height) return;
  data_->Resize(data_->width, height);
  Changed();
}

TPixelFormat TBitmap::PixelFormat() const { return data_->format; }

std::vector<uint32_t> TBitmap::Palette() const {
  std::vector<uint32_t> table;
  if (!data_->IsPalette()) return table;
  table.reserve(static_cast<size_t>(data_->palette.size()));
  for (QRgb entry : data_->palette) table.push_back(entry & 0xFFFFFFu);
  return table;
}

void TBitmap::Assign(const TBitmap* source) {
  if (source == this) return;
  // Implicit sharing makes this cheap, the drawing copy included; the first write to either
  // bitmap detaches it.
  data_ = source != nullptr ? std::make_unique<Data>(*source->data_) : std::make_unique<Data>();
  Changed();
}

void TBitmap::ClearToFormatOf(const TBitmap* source) {
  auto fresh = std::make_unique<Data>();
  if (source != nullptr) {
    fresh->format = source->data_->format;
    fresh->palette = source->data_->palette;
  }
  data_ = std::move(fresh);
  Changed();
}

void TBitmap::LoadFromMemory(const uint8_t* data, size_t size) {
  LoadedBitmap loaded = ReadWindowsBitmap(data, size);
  auto fresh = std::make_unique<Data>();
  fresh->width = loaded.image.width();
  fresh->height = loaded.image.height();
  fresh->format = loaded.pixelFormat;
  if (fresh->IsPalette()) fresh->palette = loaded.image.colorTable();
  fresh->image = std::move(loaded.image);
  data_ = std::move(fresh);
  Changed();
}

void TBitmap::LoadFromFile(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadBitmapFileBytes(path);
  LoadFromMemory(bytes.data(), bytes.size());
}

void TBitmap::LoadFromResourceName(const std::string& name) {
  QFile resource(QStringLiteral(":/bitmaps/") + QString::fromStdString(name));
  if (name.empty() || !resource.exists()) {
    throw Exception("リソース " + name + " が見つかりません。");
  }
  // A resource that is there but cannot be opened could not be unpacked: memory ran out.
  if (!resource.open(QIODevice::ReadOnly)) throw EOutOfMemory();
  const QByteArray bytes = resource.readAll();
  LoadFromMemory(reinterpret_cast<const uint8_t*>(bytes.constData()),
                 static_cast<size_t>(bytes.size()));
}

QImage TBitmap::ToImage() const {
  if (data_->image.isNull()) return QImage();
  return data_->Drawing();
}

QImage TBitmap::Pixels() const { return data_->image; }

void TBitmap::Changed() {
  if (OnChange) OnChange();
}
