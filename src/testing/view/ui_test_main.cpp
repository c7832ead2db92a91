// main() of the UI tests: one QApplication for every test, on the offscreen
// platform unless the environment asks for another.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // The icons and help topics of the views.
  Q_INIT_RESOURCE(tarvok_assets);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
