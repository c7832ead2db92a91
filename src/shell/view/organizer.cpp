#include "shell/view/organizer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "dates/date_text.h"
#include "shell/module_list.h"
#include "shell/view/frame_commands.h"
#include "shell/view/frame_placement.h"
#include "shell/view/qt_host.h"
#include "shell/view/splash_window.h"
#include "users/background_reminder.h"
#include "users/sample_user.h"
#include "users/workspace.h"

namespace tarvok {

bool StartsWithSplash(const QStringList& arguments_after_program) {
  return !(arguments_after_program.size() == 1 &&
           arguments_after_program.front() == QLatin1String(kNoSplashArgument));
}

Organizer::Organizer(const Services& services) : services_(services), today_(services.clock) {}

Organizer::~Organizer() {
  if (frame_) {
    frame_->close();
    delete frame_.data();
  }
  Shutdown();
  if (services_.qt_host != nullptr) {
    services_.qt_host->set_owner(nullptr);
  }
}

bool Organizer::Start(const std::string& root, bool with_splash) {
  // The conventions of dates and times come first: the dialogs of the login
  // may show dates.
  national_ = ReadNationalSettings();

  if (with_splash) {
    splash_ = std::make_unique<SplashWindow>();
    splash_->show();
    splash_shown_ = true;
    QApplication::processEvents();
  }

  LoginFlow login(root, services_.fs, services_.host);
  if (login.Login(services_.login, IsBackgroundReminderRegistered()) != 1) {
    splash_.reset();
    return false;
  }
  const CurrentUser user = login.user();

  const bool fixed_today = FixTodayForSampleUser(user.name, today_);

  // The Workspace builds the full paths of the user's files.
  workspace_ = std::make_unique<Workspace>(user, services_.fs, services_.host, today_);
  AddModules(*workspace_);

  // The fragmentation check and the interrupted-run check join here: both may
  // hand over to the maintenance utility, which ends this run.

  workspace_->Open();

  // The run-state marker is created (when the check asked for it) and the run
  // marked as in progress here.

  FrameWindow::Services frame_services{services_.host, services_.registry, workspace_.get(),
                                       &workspace_->settings(), national_};
  frame_ = new FrameWindow(frame_services);
  frame_->setAttribute(Qt::WA_DeleteOnClose, false);
  frame_->set_shutdown([this] { Shutdown(); });
  const std::string title(String(kStrAppTitle));
  frame_->setWindowTitle(
      QString::fromStdString(Format(kFrameCaptionFormat, title.c_str(), user.name.c_str())));
  // The speed bar, the new-message check and the greying of "Start
  // Background" (when the reminder already starts with the desktop) join
  // here.
  if (services_.qt_host != nullptr) services_.qt_host->set_owner(frame_);

  ShowFrame();

  while (!frame_->StartMainTick()) {
    if (!services_.host.Ask(kStrTimerFailed)) break;
  }
  // The new-message check, and whatever else the modules start with the
  // frame.
  frame_->RunStartHooks();

  frame_->SendCommand(kViewCalendar);
  splash_.reset();

  if (fixed_today) {
    Date date;
    (void)today_.GetFixed(&date);  // fixed just above
    const std::string when = LongDateText(national_.date_order, date);
    services_.host.Inform(kStrSampleDateNotice,
                          Format(std::string(String(kStrSampleDateNotice)).c_str(), when.c_str()));
    frame_->SendCommand(kViewCalendar);
  }
  return true;
}

void Organizer::ShowFrame() {
  FramePlacement rect;
  const int saved = workspace_->settings().ReadFramePlacement(&rect);
  ScreenArea screen{0, 0, 1024, 768};
  QRect available(0, 0, 1024, 768);
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    const QRect geometry = primary->geometry();
    screen = {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    available = primary->availableGeometry();
  }
  const InitialPlacement placement = ChooseInitialPlacement(saved, rect, screen);
  switch (placement.kind) {
    case InitialPlacement::Kind::kMaximised:
      frame_->showMaximized();
      break;
    case InitialPlacement::Kind::kRect:
      frame_->setGeometry(placement.left, placement.top, placement.width, placement.height);
      frame_->show();
      break;
    case InitialPlacement::Kind::kDefault: {
      const QSize size(std::min(1100, available.width() * 9 / 10),
                       std::min(780, available.height() * 9 / 10));
      frame_->resize(size);
      frame_->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
      frame_->show();
      break;
    }
  }
}

void Organizer::Shutdown() {
  if (shut_down_ || !workspace_) return;
  shut_down_ = true;
  // The data files close; the new-message check stops and the run is marked
  // as ended cleanly here.
  workspace_->Close();
  // The last date and time seen, for the alarms of the next run.
  // A registry that cannot be written has said so; the run ends regardless.
  (void)workspace_->RecordLastMoment();
  if (services_.qt_host != nullptr) services_.qt_host->CloseHelp();
}

}  // namespace tarvok
