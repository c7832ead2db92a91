/*
 * Paints a round dial sized to the widget's smaller side, with twelve tick marks and an hour and a
 * minute hand. The angles come from ClockTickAngles and ClockHandAngles, and PointOnDial places
 * each point. SetTime only stores the hour and minute and schedules a repaint, so the hands move
 * on the next paintEvent.
 */
#include "calendar/view/analogue_clock.h"

#include <QPainter>
#include <algorithm>

#include "calendar/view/day_page_geometry.h"

namespace tarvok {
namespace {

const QColor kFace(0xFF, 0xFD, 0xF6);
const QColor kRim(0x2F, 0x6D, 0xB5);
const QColor kTick(0x4A, 0x4F, 0x57);
const QColor kHandShadow(0x9A, 0x9F, 0xA8);
const QColor kHand(0x10, 0x12, 0x16);
const QColor kHub(0xE8, 0x89, 0x3A);

}  // namespace

AnalogueClock::AnalogueClock(QWidget* parent) : QWidget(parent) {
  setObjectName("clock");
  setMinimumSize(90, 90);
}

void AnalogueClock::SetTime(int hour, int minute) {
  hour_ = hour;
  minute_ = minute;
  update();
}

void AnalogueClock::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // 4 px are kept free for the rim pen. A 120x90 widget gives a radius of 90/2 - 4 = 41.
  const double radius = std::min(width(), height()) / 2.0 - 4;
  const QPointF centre(width() / 2.0, height() / 2.0);

  painter.setPen(QPen(kRim, 2.5));
  painter.setBrush(kFace);
  painter.drawEllipse(centre, radius, radius);

  // The 12 tick marks; the quarters a little longer.
  const std::array<double, 12> ticks = ClockTickAngles();
  for (int i = 0; i < 12; ++i) {
    const double angle = ticks[i];
    // Ticks 0, 3, 6 and 9 start at 0.78 of the radius and the rest at 0.85. All end at 0.93, so
    // the quarter ticks are the longer ones.
    const double inner = radius * (i % 3 == 0 ? 0.78 : 0.85);
    painter.setPen(QPen(kTick, i % 3 == 0 ? 2.5 : 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(PointOnDial(centre, inner, angle), PointOnDial(centre, radius * 0.93, angle));
  }

  // Each hand twice: a grey pen, then a black one, as a soft shadow.
  const ClockHands hands = ClockHandAngles(hour_, minute_);
  const struct {
    double angle;
    double length;
  } drawn[] = {{hands.hour, radius * 0.52}, {hands.minute, radius * 0.78}};
  for (const auto& hand : drawn) {
    // The shadow is offset by (1, 1) and drawn first, so the black hand drawn next covers all of
    // it but the offset edge.
    painter.setPen(QPen(kHandShadow, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(1, 1),
                     PointOnDial(centre, hand.length, hand.angle) + QPointF(1, 1));
    painter.setPen(QPen(kHand, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, PointOnDial(centre, hand.length, hand.angle));
  }
  // The hub is painted last, over the inner ends of both hands.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kHub);
  painter.drawEllipse(centre, 3, 3);
}

}  // namespace tarvok
