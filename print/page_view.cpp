// SPDX-License-Identifier: MIT
#include "print/page_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kBorder = 12;  // the desk around the page, in logical pixels
constexpr int kShadow = 3;
}  // namespace

PageView::PageView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(200, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PageView::SetPage(const QImage& page) {
  page_ = page;
  update();
}

int PageView::FittingDotsPerInch(QSizeF millimetres) const {
  const double ratio = devicePixelRatioF();
  // Device pixels across the view less the desk, over the page's inches: a 444×621 view at ratio 1
  // with A4 gives 420 / 8.27 ≈ 50.8 across and 597 / 11.69 ≈ 51.1 down.
  const double wide = (width() - 2 * kBorder) * ratio / (millimetres.width() / 25.4);
  const double high = (height() - 2 * kBorder) * ratio / (millimetres.height() / 25.4);
  // The smaller fits both ways, floored to 50 here; at least 1 when the view is smaller than its
  // border.
  return std::max(1, static_cast<int>(std::floor(std::min(wide, high))));
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Mid));
  if (page_.isNull()) return;
  // The image has the view's device pixels: drawn one to one, centred.
  const double ratio = devicePixelRatioF();
  const QSizeF size(page_.width() / ratio, page_.height() / ratio);
  const QPointF corner((width() - size.width()) / 2, (height() - size.height()) / 2);
  // The shadow goes first, so the page covers it all but a strip kShadow pixels wide to the right
  // and below.
  painter.fillRect(QRectF(corner + QPointF(kShadow, kShadow), size), QColor(0, 0, 0, 80));
  QImage shown = page_;
  // Set on a copy, leaving page_ as it was; with the view's ratio each image pixel lands on one
  // device pixel.
  shown.setDevicePixelRatio(ratio);
  painter.drawImage(corner, shown);
}

void PageView::resizeEvent(QResizeEvent*) {
  if (OnResized) OnResized();
}
