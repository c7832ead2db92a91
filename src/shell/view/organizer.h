// The organizer's run: start-up in its fixed order, the frame, and the
// shutdown that closes the user's data.
//
// Start-up:
//   1. the splash, unless the command line is "0"
//   2. the date and time conventions
//   3. the login (nobody logged in: Start returns false, the process ends
//      with exit code 1)
//   4. the sample user "Example" works on 3 June 1996
//   5. the Workspace paths of the user
//   6. the fragmentation and interrupted-run checks (marked place below)
//   7. the user's data opened for today
//   8. the frame with its caption "Tarvok - <user>", shown at its saved or
//      first placement
//   9. the main tick (timer 2126)
//  10. the Calendar view; the splash closes
//  11. for the sample user: message 2218 with the fixed date, and the
//      Calendar again
#ifndef TARVOK_SHELL_VIEW_ORGANIZER_H_
#define TARVOK_SHELL_VIEW_ORGANIZER_H_

#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/national_settings.h"
#include "shell/view/frame_window.h"
#include "dates/today.h"
#include "users/login_flow.h"

namespace tarvok {

class QtHost;
class SplashWindow;
class Workspace;

// StartedWithSplash: true unless the arguments after the program name are
// exactly "0".
bool StartsWithSplash(const QStringList& arguments_after_program);

class Organizer {
 public:
  struct Services {
    Host& host;
    FileSystem& fs;
    const Clock& clock;
    LoginUi& login;
    const ViewRegistry& registry;
    QtHost* qt_host = nullptr;  // the real host, told about the frame and settings
  };

  explicit Organizer(const Services& services);
  ~Organizer();

  // Runs the start-up on the installation at `root`; false when nobody
  // logged in.
  bool Start(const std::string& root, bool with_splash);

  FrameWindow* frame() const { return frame_; }
  Workspace* workspace() const { return workspace_.get(); }
  Today& today() { return today_; }
  const NationalSettings& national() const { return national_; }
  // Whether the splash was shown.
  bool splash_shown() const { return splash_shown_; }

 private:
  void ShowFrame();
  void Shutdown();

  Services services_;
  Today today_;
  NationalSettings national_;
  std::unique_ptr<Workspace> workspace_;
  QPointer<FrameWindow> frame_;
  std::unique_ptr<SplashWindow> splash_;
  bool splash_shown_ = false;
  bool shut_down_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_ORGANIZER_H_
