#include "shell/view/bin_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "speedbar/bin_animation.h"

namespace tarvok {
namespace {

// The rim's height leaves room above it for the open lid.
constexpr double kRim = 38;
constexpr double kBottom = 74;
constexpr double kHingeX = 43;
constexpr double kHingeY = kRim - 1;
constexpr double kLidLength = 38;

// How far the lid stands open in each picture, in degrees.
double LidAngle(int n) {
  static constexpr double kAngles[kBinPictureCount] = {0,  20, 40, 60, 80, 80, 80, 80, 80,
                                                       80, 80, 80, 80, 60, 40, 20, 5};
  return n >= 0 && n < kBinPictureCount ? kAngles[n] : 0;
}

// Where the falling sheet is in pictures 5 to 11 (its centre's height), or
// a negative number once it is inside.
double SheetHeight(int n) {
  if (n < 5 || n > 11) return -1;
  return 4 + (n - 5) * 7.0;
}

void DrawBody(QPainter& painter) {
  QPainterPath body;
  body.moveTo(6, kRim + 2);
  body.lineTo(42, kRim + 2);
  body.lineTo(37, kBottom);
  body.lineTo(11, kBottom);
  body.closeSubpath();
  QLinearGradient metal(6, 0, 42, 0);
  metal.setColorAt(0, QColor(120, 128, 136));
  metal.setColorAt(0.35, QColor(214, 220, 226));
  metal.setColorAt(1, QColor(96, 104, 112));
  painter.setPen(QPen(QColor(48, 52, 56), 1.2));
  painter.setBrush(metal);
  painter.drawPath(body);
  // Ribs.
  painter.setPen(QPen(QColor(80, 86, 92, 160), 1));
  for (int i = 1; i <= 4; ++i) {
    const double top = 6 + i * 36.0 / 5;
    const double bottom = 11 + i * 26.0 / 5;
    painter.drawLine(QPointF(top, kRim + 5), QPointF(bottom, kBottom - 3));
  }
  // The rim.
  painter.setPen(QPen(QColor(48, 52, 56), 1.2));
  painter.setBrush(QColor(150, 158, 166));
  painter.drawRoundedRect(QRectF(4, kRim - 2, 40, 4), 1.5, 1.5);
}

void DrawLid(QPainter& painter, double angle) {
  painter.save();
  painter.translate(kHingeX, kHingeY);
  painter.rotate(angle);
  QLinearGradient metal(0, -5, 0, 0);
  metal.setColorAt(0, QColor(200, 206, 212));
  metal.setColorAt(1, QColor(110, 118, 126));
  painter.setPen(QPen(QColor(48, 52, 56), 1.2));
  painter.setBrush(metal);
  painter.drawRoundedRect(QRectF(-kLidLength, -4, kLidLength, 4), 1.5, 1.5);
  // The handle in the middle of the lid.
  painter.setBrush(QColor(60, 64, 68));
  painter.drawRoundedRect(QRectF(-kLidLength / 2 - 5, -7, 10, 3), 1, 1);
  painter.restore();
}

void DrawSheet(QPainter& painter, double y) {
  // A crumpled sheet: an irregular pale polygon with a few creases.
  painter.save();
  painter.translate(22, y);
  painter.rotate(y * 9);
  QPolygonF ball;
  const double r[] = {6, 4.5, 6.5, 5, 6, 4.8, 6.2, 5.2};
  for (int i = 0; i < 8; ++i) {
    const double a = i * 3.14159265 / 4;
    ball << QPointF(r[i] * std::cos(a), r[i] * std::sin(a));
  }
  painter.setPen(QPen(QColor(120, 120, 100), 1));
  painter.setBrush(QColor(250, 248, 230));
  painter.drawPolygon(ball);
  painter.drawLine(QPointF(-3, -2), QPointF(2, 1));
  painter.drawLine(QPointF(-1, 3), QPointF(3, -2));
  painter.restore();
}

}  // namespace

QPixmap BinPicture(int n) {
  QPixmap picture(kBinPictureWidth, kBinPictureHeight);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const double sheet = SheetHeight(n);
  // The sheet goes behind the body once it is below the rim.
  if (sheet >= 0) DrawSheet(painter, sheet);
  DrawBody(painter);
  DrawLid(painter, LidAngle(n));
  return picture;
}

QCursor CaptureCursor() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The arrow's tip is the hot spot; the sheet hangs below right of it.
  QPolygonF arrow;
  arrow << QPointF(1, 1) << QPointF(1, 15) << QPointF(5, 11) << QPointF(8, 17) << QPointF(10, 16)
        << QPointF(7, 10) << QPointF(12, 10);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::black);
  painter.drawPolygon(arrow);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(12.5, 14.5, 14, 16));
  painter.setPen(QPen(QColor(0, 0, 128), 1));
  for (int line = 0; line < 4; ++line) painter.drawLine(15, 18 + line * 3, 24, 18 + line * 3);
  painter.end();
  return QCursor(picture, 1, 1);
}

}  // namespace tarvok
