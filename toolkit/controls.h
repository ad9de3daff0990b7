#pragma once

#include <memory>

#include "classes.h"
#include "graphics.h"

class QWidget;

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
  void SetAnchors(int anchors) { anchors_ = anchors; }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align) { align_ = align; }
  QWidget* Widget() const { return widget_.get(); }

 protected:
  void SetWidget(std::unique_ptr<QWidget> widget);

 private:
  std::unique_ptr<QWidget> widget_;
  int anchors_ = akLeft | akTop;
  TAlign align_ = alNone;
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
