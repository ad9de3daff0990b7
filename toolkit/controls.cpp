// SPDX-License-Identifier: MIT
#include "controls.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>

#include "device_pixels.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {
  host_ = dynamic_cast<TControlHost*>(owner);
  if (host_) host_->AttachControl(this);
}

TControl::~TControl() {
  if (host_) host_->DetachControl(this);
}

void TControl::HostGone() {
  host_ = nullptr;
  if (widget_) widget_->setParent(nullptr);
}

int TControl::Left() const { return left_; }
int TControl::Top() const { return top_; }
int TControl::Width() const { return width_; }
int TControl::Height() const { return height_; }

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  Rebase();
  // An aligned control keeps only its height; the alignment places it.
  if (align_ == alBottom && host_)
    FitTo(host_->ClientWidth(), host_->ClientHeight());
  else
    Place();
}

void TControl::SetAnchors(int anchors) {
  anchors_ = anchors & (akLeft | akTop | akRight | akBottom);
  Rebase();
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (host_) FitTo(host_->ClientWidth(), host_->ClientHeight());
}

void TControl::Rebase() {
  baseLeft_ = left_;
  baseTop_ = top_;
  baseWidth_ = width_;
  baseHeight_ = height_;
  baseClientWidth_ = host_ ? host_->ClientWidth() : 0;
  baseClientHeight_ = host_ ? host_->ClientHeight() : 0;
}

namespace {

// One axis of the anchor rule: both edges anchored stretch, the far edge alone moves, neither
// keeps the centre at the same relative place.
void FitAxis(bool nearEdge, bool farEdge, int base, int baseExtent, int baseClient, int client,
             int& position, int& extent) {
  const int farGap = baseClient - (base + baseExtent);
  if (nearEdge && farEdge) {
    position = base;
    extent = std::max(0, client - base - farGap);
  } else if (farEdge) {
    position = client - farGap - baseExtent;
    extent = baseExtent;
  } else if (nearEdge) {
    position = base;
    extent = baseExtent;
  } else {
    const long long centre = 2LL * base + baseExtent;
    position =
        baseClient > 0 ? static_cast<int>((centre * client / baseClient - baseExtent) / 2) : base;
    extent = baseExtent;
  }
}

}  // namespace

void TControl::FitTo(int clientWidth, int clientHeight) {
  if (align_ == alBottom) {
    // Full width at the bottom; the height stays as set.
    left_ = 0;
    width_ = std::max(0, clientWidth);
    height_ = baseHeight_;
    top_ = clientHeight - height_;
  } else {
    FitAxis(anchors_ & akLeft, anchors_ & akRight, baseLeft_, baseWidth_, baseClientWidth_,
            clientWidth, left_, width_);
    FitAxis(anchors_ & akTop, anchors_ & akBottom, baseTop_, baseHeight_, baseClientHeight_,
            clientHeight, top_, height_);
  }
  Place();
}

void TControl::Place() {
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetWidget(std::unique_ptr<QWidget> widget) {
  widget_ = std::move(widget);
  if (!widget_) return;
  // Without a host the widget stays hidden: shown alone it would become a window of its own.
  if (host_) {
    widget_->setParent(host_->ClientArea());
    widget_->show();
  }
  Place();
}

namespace {

// Paints the picture from the top-left corner in blocks of whole device pixels; the form's colour
// shows around it. The widget paints all of itself, so Qt does not fill the form's background
// beneath it first: at a 4K board that fill costs as much as the picture.
class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(const TImage* image) : image_(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const TBitmap* picture = image_->Picture();
    QImage image;
    try {
      if (picture) image = picture->ToImage();
    } catch (...) {
      // A picture that cannot be converted (no memory) is simply not drawn this time.
    }
    PaintPixelBlocks(painter, event->rect(), image, image_->PixelScale(),
                     palette().color(QPalette::Window));
  }

 private:
  const TImage* image_;
};

}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner) {
  SetWidget(std::make_unique<ImageWidget>(this));
}

TImage::~TImage() {
  if (picture_) picture_->OnChange = nullptr;
}

void TImage::SetPicture(std::unique_ptr<TBitmap> bitmap) {
  if (picture_) picture_->OnChange = nullptr;
  picture_ = std::move(bitmap);
  QWidget* widget = Widget();
  if (picture_) picture_->OnChange = [widget] { widget->update(); };
  widget->update();
}

int TImage::PixelScale() const { return PixelScaleFor(Widget()->devicePixelRatioF()); }

int TImage::PictureWidth() const {
  return PictureExtentFor(Width(), Widget()->devicePixelRatioF(), PixelScale());
}

int TImage::PictureHeight() const {
  return PictureExtentFor(Height(), Widget()->devicePixelRatioF(), PixelScale());
}

TStatusBar::TStatusBar(TComponent* owner) : TControl(owner) {
  auto bar = std::make_unique<QStatusBar>();
  bar->setSizeGripEnabled(true);
  SetWidget(std::move(bar));
  SetAlign(alBottom);
}

void TStatusBar::SetSizeGrip(bool shown) {
  static_cast<QStatusBar*>(Widget())->setSizeGripEnabled(shown);
}
