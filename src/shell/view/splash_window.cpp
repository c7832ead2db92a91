/*
 * Shows the start-up picture in a frameless 480×270 window centred on the primary screen's free
 * area, without taking focus. When the SVG resource cannot be loaded, it paints a blue fill with
 * the program's name instead.
 */
#include "shell/view/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace tarvok {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("dlg_Temp");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(480, 270);
  // With no primary screen, the window keeps its default position.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The picture is loaded anew on each paint and scaled to the whole window.
  QSvgRenderer picture(QStringLiteral(":/icons/splash.svg"));
  if (picture.isValid()) {
    picture.render(&painter, rect());
  } else {
    painter.fillRect(rect(), QColor(0x2F, 0x6D, 0xB5));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Tarvok"));
  }
}

}  // namespace tarvok
