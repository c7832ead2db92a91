// The Host of the organizer: real message boxes, the wait cursor, sounds,
// program starts and the help window.
//
// Views and dialogs take a Host& so that tests can hand them the scripted
// host of src/testing/ instead.
#ifndef TARVOK_SHELL_VIEW_QT_HOST_H_
#define TARVOK_SHELL_VIEW_QT_HOST_H_

#include <QPointer>
#include <memory>

#include "common/host.h"
#include "shell/view/help_window.h"
#include "shell/view/sound_player.h"

class QWidget;

namespace tarvok {

class QtHost : public Host {
 public:
  // `program_directory` holds the wave files and the companion programs (the
  // executable's directory).
  explicit QtHost(std::string program_directory);
  ~QtHost() override;

  // Message boxes are owned by this window (the frame once it exists).
  void set_owner(QWidget* owner) { owner_ = owner; }

  // Information box with the caption "Information".
  void Inform(int id, const std::string& text) override;
  // Yes/No question with the caption "Question".
  bool Ask(int id, const std::string& text) override;
  // Shown once with the caption "Quit"; the process ends with exit code 1.
  [[noreturn]] void Fatal(int id, const std::string& text) override;
  void Beep() override;
  // Plays the sound and returns when it finished; the callers have asked the
  // user's Sound setting already.
  void PlaySound(int n) override;
  void BeginWait() override;
  void EndWait() override;
  // A bare name ("Reminder", "printd"; an ending ".exe" is dropped) is the
  // companion program beside the executable; a path is started as it is.
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
  // Opens the help window at the file's key.
  void OpenHelp(const std::string& file, const std::string& key) override;

  // The help window, created on first use (one of the modal dialog's own
  // while a modal dialog is up).
  HelpWindow& help_window();
  // Closes the help window, if it was ever opened (at shutdown).
  void CloseHelp();

  using Host::Ask;
  using Host::Fatal;
  using Host::Inform;

 private:
  QWidget* Owner() const;

  std::string program_directory_;
  SoundPlayer sounds_;
  QPointer<QWidget> owner_;
  std::unique_ptr<HelpWindow> help_;
  QPointer<HelpWindow> dialog_help_;  // the help of the modal dialog that is up
  bool fatal_shown_ = false;
};

// Where a companion program is: `program` itself when it holds a "/", else
// `directory`/`program` without an ending ".exe" (any case).
std::string CompanionProgramPath(const std::string& directory, const std::string& program);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_QT_HOST_H_
