// tarvok: the organizer.
//
// Usage: tarvok [0]
//   The single argument "0" starts without the splash (a second copy started
//   by "Other users" passes it). The installation is $TARVOK_ROOT, else the
//   directory of this program.
#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include "common/string_ids.h"
#include "app/registered_modules.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/installation_root.h"
#include "shell/view/frame_commands.h"
#include "shell/view/organizer.h"
#include "shell/view/qt_host.h"
#include "shell/view/qt_login_ui.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(tarvok_assets);
  QApplication::setApplicationName("Tarvok");
  QApplication::setWindowIcon(QIcon(":/icons/app_icon.svg"));
  // The frame decides when the run ends (after its shutdown), not the last
  // window that happens to close (a help window, the splash).
  QApplication::setQuitOnLastWindowClosed(false);

  const bool with_splash = tarvok::StartsWithSplash(QApplication::arguments().mid(1));
  const std::string root = tarvok::InstallationRoot();

  tarvok::QtHost host(tarvok::ExecutableDirectory());
  tarvok::SystemClock clock;
  tarvok::ViewRegistry registry;
  tarvok::RegisterModules(registry);
  tarvok::QtLoginUi login(root, tarvok::LocalFileSystem(), host);
  tarvok::Organizer organizer({host, tarvok::LocalFileSystem(), clock, login, registry, &host});

  if (!organizer.Start(root, with_splash)) return 1;

  QObject::connect(organizer.frame(), &tarvok::FrameWindow::Closed, &app, &QApplication::quit,
                   Qt::QueuedConnection);
  // The desktop session does not end while the organizer runs.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&host](QSessionManager& manager) {
    if (!manager.allowsInteraction()) return;
    host.Inform(tarvok::kStrCloseBeforeSessionEnd);
    manager.release();
    manager.cancel();
  });
  return app.exec();
}
