// The yardstick of the start-up benchmark: a bare Qt window with one label,
// ending once the label is painted (paint_probe.h).
#include <QApplication>
#include <QLabel>

#include "paint_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvok::PaintProbe probe("label");
  app.installEventFilter(&probe);
  QLabel label("Tarvok");
  label.setObjectName("label");
  label.resize(400, 300);
  label.show();
  return app.exec();
}
