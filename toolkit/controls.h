// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classes.h"
#include "graphics.h"

class QInputEvent;
class QLabel;
class QPainter;
class QWidget;
class TControl;

// The modifier keys and mouse buttons held during an input event: a set of these bits.
using TShiftState = int;
enum TShiftStateBit { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
// The modifier keys of a Qt key or pointer event, and a pointer event's buttons.
TShiftState ShiftStateOf(const QInputEvent& event);
// Pointer events of a control, in the control's coordinates. Run as commands: through the guard,
// and not at all while a modal box or dialog is open.
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
enum TAlign { alNone, alBottom };

// What holds controls: a form's client area. The host fits its controls (TControl::FitTo)
// before it reports a new size, and calls HostGone on those still placed when it goes.
class TControlHost {
 public:
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual QWidget* ClientArea() const = 0;
  virtual void AttachControl(TControl* control) = 0;
  virtual void DetachControl(TControl* control) = 0;

 protected:
  ~TControlHost() = default;
};

// A control on a form: bounds in the form's client coordinates. Anchored edges keep their
// distance from the client edges when the form changes size; a bottom-aligned control spans the
// client width at the bottom.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetBounds(int left, int top, int width, int height);
  int Anchors() const { return anchors_; }  // a set of TAnchorKind bits
  void SetAnchors(int anchors);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  QWidget* Widget() const { return widget_.get(); }
  // True while a repaint this control asked for has not been painted yet.
  virtual bool PaintPending() const { return false; }

  // Fits the control to a new client area of its host (anchors and alignment).
  void FitTo(int clientWidth, int clientHeight);
  // The host is going away: the control leaves it and keeps its widget, now without a parent.
  void HostGone();

 protected:
  // The control's widget, placed on the owner form's client area when the owner is a form.
  void SetWidget(std::unique_ptr<QWidget> widget);

 private:
  // Takes the current bounds and client size as the reference the anchors keep.
  void Rebase();
  void Place();

  std::unique_ptr<QWidget> widget_;
  TControlHost* host_ = nullptr;  // the owner when it holds controls; cleared if it goes first
  int anchors_ = akLeft | akTop;
  TAlign align_ = alNone;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  // The bounds as last set and the client size they were set in: anchored edges keep their
  // distances from these, so a shrink to nothing and back loses nothing.
  int baseLeft_ = 0, baseTop_ = 0, baseWidth_ = 0, baseHeight_ = 0;
  int baseClientWidth_ = 0, baseClientHeight_ = 0;
};

// Drawing on the screen for the length of one repaint: what an image control's overlay paints.
class TOverlayCanvas {
 public:
  explicit TOverlayCanvas(QPainter& painter) : painter_(painter) {}
  void FillRect(const TRect& rect, TColor color);
  // The ellipse inside the rectangle, its edge smoothed.
  void FillEllipse(const TRect& bounds, TColor color);

 private:
  QPainter& painter_;
};

// Paints an overlay's part within `area` (control coordinates); drawing outside it is clipped.
using TOverlayPaint = std::function<void(TOverlayCanvas& canvas, const TRect& area)>;

// Shows its picture, a bitmap, from its top-left corner; repaints when the bitmap changes. Each
// picture pixel is a square block of PixelScale() device pixels (1:1 on a screen at 100 %).
class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  TBitmap* Picture() const { return picture_.get(); }  // null until a bitmap is given
  void SetPicture(std::unique_ptr<TBitmap> bitmap);

  // The edge of the block of device pixels one picture pixel covers: the screen's scale
  // rounded to a whole number (device_pixels.h).
  int PixelScale() const;
  // The control's size in picture pixels: the picture that fills it exactly. The same as
  // Width() and Height() on a screen at 100 %.
  int PictureWidth() const;
  int PictureHeight() const;

  // An overlay drawn over the picture on the screen only: the picture, and whatever is made
  // from it, never holds it. Painted after the picture in every repaint; empty for none.
  void SetOverlay(TOverlayPaint paint);
  // Repaints this part of the control, picture and overlay, once the event loop comes round.
  void InvalidateRect(const TRect& rect);
  // The same for many parts at once, in one repaint of their union; thousands cost little more
  // than their area.
  void InvalidateRects(const std::vector<TRect>& rects);
  bool PaintPending() const override { return paintPending_; }

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;  // also while a button is held and the pointer has left
  TMouseEvent OnMouseUp;

 private:
  class Overlay;  // the widget over the picture that paints the overlay and reads the pointer
  void AttachOverlay();
  void DetachOverlay();
  std::unique_ptr<TBitmap> picture_;
  Overlay* overlay_ = nullptr;  // owned by the control's widget
  TOverlayPaint overlayPaint_;
  bool paintPending_ = false;
};

// A status strip without panels, bottom-aligned by default, with a size grip.
class TStatusBar : public TControl {
 public:
  explicit TStatusBar(TComponent* owner);
  void SetSizeGrip(bool shown);
  // One line of text across the strip; empty shows nothing. A text wider than the strip loses
  // its last parts, separated by the ideographic space (U+3000), one at a time, and is cut short
  // with "…" when its first part alone is too wide; it fits again whenever the strip changes
  // size. The whole text is the strip's tooltip.
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& text);

 private:
  class Line;  // the label that fits the text to its width
  std::string simpleText_;
  Line* line_ = nullptr;  // made with the first text, owned by the bar's widget
};
