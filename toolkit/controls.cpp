// SPDX-License-Identifier: MIT
#include "controls.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QStatusBar>
#include <QStringList>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "dispatch.h"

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
  AttachOverlay();
}

TImage::~TImage() {
  DetachOverlay();
  if (picture_) picture_->OnChange = nullptr;
}

void TImage::SetPicture(std::unique_ptr<TBitmap> bitmap) {
  if (picture_) picture_->OnChange = nullptr;
  picture_ = std::move(bitmap);
  QWidget* widget = Widget();
  if (picture_) {
    picture_->OnChange = [this, widget] {
      paintPending_ = true;
      widget->update();
    };
  }
  paintPending_ = true;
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

void TOverlayCanvas::FillRect(const TRect& rect, TColor color) {
  painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                    QColor::fromRgb(ColorToRGB(color)));
}

void TOverlayCanvas::FillEllipse(const TRect& bounds, TColor color) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(QColor::fromRgb(ColorToRGB(color)));
  painter_.drawEllipse(QRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()));
  painter_.restore();
}

// A transparent widget over the image's own: Qt paints the picture beneath it first, so
// repainting a part of the overlay repaints that part of the picture too, and the picture's
// painting needs to know nothing of overlays. It watches the image's widget for its size and
// for the pointer.
class TImage::Overlay : public QWidget {
 public:
  explicit Overlay(TImage* image) : QWidget(image->Widget()), image_(image) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    parentWidget()->installEventFilter(this);
    setGeometry(parentWidget()->rect());
    show();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    image_->paintPending_ = false;
    if (!image_->overlayPaint_) return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The overlay draws in picture pixels, on the blocks of device pixels the picture has.
    PaintInPicturePixels(painter, image_->PixelScale());
    TOverlayCanvas canvas(painter);
    const QRect r =
        painter.worldTransform().inverted().mapRect(QRectF(event->rect())).toAlignedRect();
    try {
      image_->overlayPaint_(canvas, Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    } catch (...) {
      // Nothing may leave a paint event; the overlay is simply not drawn this time.
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Resize:
        setGeometry(parentWidget()->rect());
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        Pointer(static_cast<QMouseEvent*>(event));
        break;
      default:
        break;
    }
    return QWidget::eventFilter(watched, event);
  }

 private:
  void Pointer(const QMouseEvent* event) {
    // In picture pixels, as the overlay draws.
    const QPoint at = PicturePointAt(event->position(), devicePixelRatioF(), image_->PixelScale());
    const TShiftState shift = ShiftStateOf(*event);
    if (event->type() == QEvent::MouseMove) {
      if (image_->OnMouseMove) {
        DispatchCommand([&](TObject* s) { image_->OnMouseMove(s, shift, at.x(), at.y()); }, image_);
      }
      return;
    }
    const TMouseEvent handler =
        event->type() == QEvent::MouseButtonPress ? image_->OnMouseDown : image_->OnMouseUp;
    const Qt::MouseButton b = event->button();
    if (!handler || (b != Qt::LeftButton && b != Qt::RightButton && b != Qt::MiddleButton)) return;
    const TMouseButton button = b == Qt::LeftButton    ? mbLeft
                                : b == Qt::RightButton ? mbRight
                                                       : mbMiddle;
    DispatchCommand([&](TObject* s) { handler(s, button, shift, at.x(), at.y()); }, image_);
  }

  TImage* image_;
};

TShiftState ShiftStateOf(const QInputEvent& event) {
  TShiftState shift = 0;
  const Qt::KeyboardModifiers keys = event.modifiers();
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  if (const auto* pointer = dynamic_cast<const QMouseEvent*>(&event)) {
    const Qt::MouseButtons buttons = pointer->buttons();
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  }
  return shift;
}

void TImage::AttachOverlay() { overlay_ = new Overlay(this); }

// Before the widget it watches goes: it reads this control.
void TImage::DetachOverlay() {
  delete overlay_;
  overlay_ = nullptr;
}

void TImage::SetOverlay(TOverlayPaint paint) {
  overlayPaint_ = std::move(paint);
  InvalidateRect(Rect(0, 0, PictureWidth(), PictureHeight()));
}

void TImage::InvalidateRect(const TRect& rect) { InvalidateRects({rect}); }

void TImage::InvalidateRects(const std::vector<TRect>& rects) {
  std::vector<QRegion> parts;
  for (const TRect& rect : rects) {
    const QRect logical = LogicalRectOf(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                                        Widget()->devicePixelRatioF(), PixelScale());
    const QRect area = logical & overlay_->rect();
    if (!area.isEmpty()) parts.emplace_back(area);
  }
  if (parts.empty()) return;
  // Joined in pairs, level by level: a region grown one rectangle at a time costs the square of
  // their number, which a restart after a long walk would feel.
  while (parts.size() > 1) {
    const size_t n = parts.size();
    for (size_t i = 0; 2 * i + 1 < n; ++i) parts[i] = parts[2 * i].united(parts[2 * i + 1]);
    if (n % 2) parts[n / 2] = std::move(parts[n - 1]);
    parts.resize((n + 1) / 2);
  }
  paintPending_ = true;
  overlay_->update(parts.front());
}

class TStatusBar::Line : public QLabel {
 public:
  Line() {
    // The strip's layout gives the line the room there is, whatever its text's width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  void SetWhole(const QString& text) {
    whole_ = text;
    Fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Fit();
  }

 private:
  void Fit() {
    const QChar separator(0x3000);
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    const auto fits = [&](const QString& text) {
      return metrics.elidedText(text, Qt::ElideRight, room) == text;
    };
    QStringList parts = whole_.split(separator);
    while (parts.size() > 1 && !fits(parts.join(separator))) parts.removeLast();
    setText(metrics.elidedText(parts.join(separator), Qt::ElideRight, room));
  }

  QString whole_;
};

void TStatusBar::SetSimpleText(const std::string& text) {
  if (text == simpleText_) return;
  simpleText_ = text;
  if (!line_) {
    line_ = new Line;
    static_cast<QStatusBar*>(Widget())->addWidget(line_, 1);
  }
  const QString whole = QString::fromStdString(text);
  line_->SetWhole(whole);
  Widget()->setToolTip(whole);
}
