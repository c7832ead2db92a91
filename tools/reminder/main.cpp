// tarvok-reminder: the background reminder. While the organizer is not
// running for a user, it runs the organizer's alarm check for every user of
// the installation ($TARVOK_ROOT, else the directory of this program) twice
// a minute and raises a desktop notification for each alarm that comes due,
// with its sound when that user's Sound setting is on.
//
// It ends cleanly on SIGTERM or SIGINT and writes nothing but failures to
// standard error.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "desktop_notifier.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/installation_root.h"
#include "reminder_duty.h"
#include "shell/view/sound_player.h"

namespace tarvok {
namespace {

constexpr int kCheckIntervalMs = 30 * 1000;

int stop_pipe[2] = {-1, -1};

void OnStopSignal(int) {
  const char byte = 1;
  (void)!write(stop_pipe[1], &byte, 1);
}

// What the checks tell: failures only, to standard error; a fatal error
// skips the user it belongs to until the next check.
class LogHost final : public Host {
 public:
  explicit LogHost(std::string directory) : sounds_(std::move(directory)) {}
  void Inform(int, const std::string& text) override {
    std::fprintf(stderr, "tarvok-reminder: %s\n", text.c_str());
  }
  bool Ask(int, const std::string&) override { return false; }
  [[noreturn]] void Fatal(int, const std::string& text) override {
    std::fprintf(stderr, "tarvok-reminder: %s\n", text.c_str());
    throw std::runtime_error(text);
  }
  void Beep() override {}
  void PlaySound(int n) override { (void)sounds_.Play(n); }
  void BeginWait() override {}
  void EndWait() override {}
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
  void OpenHelp(const std::string&, const std::string&) override {}
  using Host::Fatal;
  using Host::Inform;

 private:
  SoundPlayer sounds_;
};

}  // namespace
}  // namespace tarvok

int main(int argc, char** argv) {
  using namespace tarvok;
  QCoreApplication app(argc, argv);
  const std::string root = InstallationRoot();
  if (root.empty()) {
    std::fprintf(stderr, "tarvok-reminder: the installation cannot be found.\n");
    return 1;
  }
  if (pipe2(stop_pipe, O_CLOEXEC) != 0) {
    std::fprintf(stderr, "tarvok-reminder: cannot set up the stop signal.\n");
    return 1;
  }
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  QSocketNotifier stop(stop_pipe[0], QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

  SystemClock clock;
  LogHost host(ExecutableDirectory());
  ReminderDuty duty(root, LocalFileSystem(), host, clock);
  bool service_missing_said = false;
  auto deliver = [&](const ReminderNotice& notice) {
    if (!Notify(notice.summary, notice.body)) {
      // The alarm stays set until a notification can be shown.
      if (!service_missing_said) {
        service_missing_said = true;
        std::fprintf(stderr, "tarvok-reminder: no desktop notification service answers.\n");
      }
      return false;
    }
    service_missing_said = false;
    if (notice.sound >= 0) host.PlaySound(notice.sound);
    return true;
  };
  auto check = [&] { (void)duty.CheckAll(deliver); };
  QTimer timer;
  timer.setInterval(kCheckIntervalMs);
  QObject::connect(&timer, &QTimer::timeout, &app, check);
  timer.start();
  QTimer::singleShot(0, &app, check);
  return app.exec();
}
