#pragma once

#include <memory>

#include "classes.h"
#include "graphics.h"

class QWidget;
class TForm;

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
enum TAlign { alNone, alBottom };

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

 protected:
  // The control's widget, placed on the owner form's client area when the owner is a form.
  void SetWidget(std::unique_ptr<QWidget> widget);

 private:
  friend class TForm;
  // Fits the control to a new client area of its form (anchors and alignment); the form calls
  // this before it delivers OnResize.
  void FitTo(int clientWidth, int clientHeight);
  // Takes the current bounds and client size as the reference the anchors keep.
  void Rebase();
  void Place();

  std::unique_ptr<QWidget> widget_;
  TForm* form_ = nullptr;  // the owner when it is a form; cleared if the form goes first
  int anchors_ = akLeft | akTop;
  TAlign align_ = alNone;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  // The bounds as last set and the client size they were set in: anchored edges keep their
  // distances from these, so a shrink to nothing and back loses nothing.
  int baseLeft_ = 0, baseTop_ = 0, baseWidth_ = 0, baseHeight_ = 0;
  int baseClientWidth_ = 0, baseClientHeight_ = 0;
};

// Shows its picture, a bitmap, 1:1 from its top-left corner; repaints when the bitmap changes.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  TBitmap* Picture() const { return picture_.get(); }  // null until a bitmap is given
  void SetPicture(std::unique_ptr<TBitmap> bitmap);

 private:
  std::unique_ptr<TBitmap> picture_;
};

// A status strip without panels, bottom-aligned by default, with a size grip.
class TStatusBar : public TControl {
 public:
  explicit TStatusBar(TComponent* owner);
};
