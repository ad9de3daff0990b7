// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

// One page of the preview: the page's image, as large as the view allows, centred on a grey
// desk with a shadow. The image is drawn for the view's device pixels, so it is sharp at every
// scale.
class PageView : public QWidget {
 public:
  explicit PageView(QWidget* parent = nullptr);
  void SetPage(const QImage& page);
  // The resolution at which a page of `millimetres` fills the view, in device pixels an inch.
  int FittingDotsPerInch(QSizeF millimetres) const;
  // Called when the view's size changes, for a page drawn anew at its new size.
  std::function<void()> OnResized;
  QSize sizeHint() const override { return {420, 560}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage page_;
};
