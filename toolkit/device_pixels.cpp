// SPDX-License-Identifier: MIT
#include "device_pixels.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The device pixel nearest to the painter's logical origin.
QPoint NearestDevicePixel(const QTransform& toDevice) {
  const QPointF origin = toDevice.map(QPointF(0, 0));
  return QPoint(qRound(origin.x()), qRound(origin.y()));
}

// Makes the painter's world device pixels, from the given device pixel.
void InDevicePixels(QPainter& painter, const QTransform& toDevice, const QPoint& deviceOrigin) {
  painter.setWorldTransform(QTransform::fromTranslate(deviceOrigin.x(), deviceOrigin.y()) *
                            toDevice.inverted() * painter.worldTransform());
}

}  // namespace

int PixelScaleFor(double devicePixelRatio) {
  if (!(devicePixelRatio >= 1)) return 1;  // also NaN
  return std::min(64, static_cast<int>(std::floor(devicePixelRatio + 0.5)));
}

int PictureExtentFor(int logicalLength, double devicePixelRatio, int scale) {
  if (logicalLength <= 0 || scale < 1 || !(devicePixelRatio > 0)) return 0;
  // A little slack, so that 688 × 1.1 is not taken for 756.79999.
  const double device = std::floor(logicalLength * devicePixelRatio + 1e-6);
  return static_cast<int>(device) / scale;
}

void PaintPixelBlocks(QPainter& painter, const QRect& exposed, const QImage& picture, int scale,
                      const QColor& background) {
  painter.save();
  painter.setClipRect(exposed);
  // From here on the painter works in device pixels, from the device pixel nearest to the
  // logical origin: the device transform becomes a whole-pixel translation.
  const QTransform toDevice = painter.deviceTransform();
  const QPoint deviceOrigin = NearestDevicePixel(toDevice);
  InDevicePixels(painter, toDevice, deviceOrigin);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

  QRegion uncovered(toDevice.mapRect(QRectF(exposed)).toAlignedRect().translated(-deviceOrigin));
  if (!picture.isNull()) {
    const QRect blocks(0, 0, picture.width() * scale, picture.height() * scale);
    if (scale == 1)
      painter.drawImage(QPoint(0, 0), picture);
    else
      painter.drawImage(blocks, picture);
    uncovered -= blocks;
  }
  for (const QRect& rect : uncovered) painter.fillRect(rect, background);
  painter.restore();
}

void PaintInPicturePixels(QPainter& painter, int scale) {
  const QTransform toDevice = painter.deviceTransform();
  InDevicePixels(painter, toDevice, NearestDevicePixel(toDevice));
  painter.setWorldTransform(QTransform::fromScale(scale, scale) * painter.worldTransform());
}

QPoint PicturePointAt(const QPointF& logical, double devicePixelRatio, int scale) {
  const double perPixel = scale / devicePixelRatio;
  return QPoint(static_cast<int>(std::floor(logical.x() / perPixel)),
                static_cast<int>(std::floor(logical.y() / perPixel)));
}

QRect LogicalRectOf(const QRect& picture, double devicePixelRatio, int scale) {
  const double perPixel = scale / devicePixelRatio;
  const int spare = perPixel == 1 ? 0 : 1;
  return QRectF(picture.x() * perPixel, picture.y() * perPixel, picture.width() * perPixel,
                picture.height() * perPixel)
      .toAlignedRect()
      .adjusted(-spare, -spare, spare, spare);
}
