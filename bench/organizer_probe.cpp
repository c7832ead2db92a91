// The organizer as src/app/main.cpp starts it (without the splash), ending
// once the Calendar's day page is painted (paint_probe.h): what the start-up
// benchmark measures.
#include <QApplication>
#include <QIcon>

#include "app/registered_modules.h"
#include "paint_probe.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/installation_root.h"
#include "shell/view/organizer.h"
#include "shell/view/qt_host.h"
#include "shell/view/qt_login_ui.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvok::PaintProbe probe("day_page");
  app.installEventFilter(&probe);
  Q_INIT_RESOURCE(tarvok_assets);
  QApplication::setApplicationName("Tarvok");
  QApplication::setWindowIcon(QIcon(":/icons/app_icon.svg"));
  QApplication::setQuitOnLastWindowClosed(false);

  const std::string root = tarvok::InstallationRoot();
  tarvok::QtHost host(tarvok::ExecutableDirectory());
  tarvok::SystemClock clock;
  tarvok::ViewRegistry registry;
  tarvok::RegisterModules(registry);
  tarvok::QtLoginUi login(root, tarvok::LocalFileSystem(), host);
  tarvok::Organizer organizer({host, tarvok::LocalFileSystem(), clock, login, registry, &host});
  if (!organizer.Start(root, /*with_splash=*/false)) return 1;
  return app.exec();
}
