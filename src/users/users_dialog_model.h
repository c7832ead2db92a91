// The core of the users dialog: the list of users, which buttons are enabled,
// and what Start, New User, Delete User, Background and Getting Started do.
// The dialog draws this state and forwards its buttons here.
#ifndef TARVOK_USERS_USERS_DIALOG_MODEL_H_
#define TARVOK_USERS_USERS_DIALOG_MODEL_H_

#include <optional>
#include <string>
#include <vector>

#include "common/host.h"
#include "platform/file.h"
#include "users/current_user.h"
#include "users/dialog_outcome.h"

namespace tarvok {

class UsersDialogModel {
 public:
  // Control ids of the dialog.
  static constexpr int kUserList = 101;
  static constexpr int kNewUserButton = 102;
  static constexpr int kStartButton = 1;
  static constexpr int kPasswordButton = 105;
  static constexpr int kDeleteButton = 103;
  static constexpr int kCancelButton = 2;
  static constexpr int kDefaultBox = 110;
  static constexpr int kBackgroundButton = 120;
  static constexpr int kGettingStartedButton = 121;
  static constexpr int kGettingStartedPicture = 122;
  // The entries of the Getting Started menu.
  static constexpr int kHelpNewUser = 97;
  static constexpr int kHelpBackground = 98;
  static constexpr int kHelpWhatIs = 99;

  UsersDialogModel(std::string program_directory, FileSystem& fs, Host& host);

  // Opening. Without a registry: message 1051 and false (the dialog ends with
  // 0). Otherwise the list is filled, Password disabled, the first name
  // selected, and the default mark cleared. `reminder_autostarts` tells
  // whether the background reminder already starts with the desktop (then
  // Background is disabled).
  [[nodiscard]] bool Open(bool reminder_autostarts = false);

  // True when no user exists: the dialog runs New User at once.
  [[nodiscard]] bool new_user_at_once() const { return names_.empty(); }

  [[nodiscard]] const std::vector<std::string>& names() const { return names_; }
  [[nodiscard]] std::optional<size_t> selection() const { return selection_; }
  // Selects a name (a double click is Select, then Start).
  void Select(size_t index);

  [[nodiscard]] bool start_enabled() const { return user_selected_; }
  [[nodiscard]] bool delete_enabled() const { return user_selected_; }
  [[nodiscard]] bool password_enabled() const { return user_selected_; }
  [[nodiscard]] bool background_enabled() const { return background_enabled_; }
  // Getting Started and its picture, from Tip/State of the selected user.
  [[nodiscard]] bool getting_started_visible() const { return getting_started_visible_; }

  // Start: message 1052 when the data is in use, 1050 for a wrong password;
  // Cancel of the password prompt changes nothing. When done, the default mark
  // is set (set_default) or cleared and user() is the user who starts.
  [[nodiscard]] DialogOutcome Start(const PasswordPrompt& ask, bool set_default);

  // New User: false after string 1165 when the installation is full; else the
  // dialog runs the new-user form and calls UserAdded when it ends with OK.
  [[nodiscard]] bool BeginNewUser();
  // Refills the list from the registry; nothing is selected afterwards.
  void UserAdded();

  // Delete User: message 1054 when the data is in use, 1050 for a wrong
  // password, then question 1143. On Yes the selected user is unregistered
  // and the Workspace deleted; done tells that it happened.
  [[nodiscard]] DialogOutcome DeleteSelected(const PasswordPrompt& ask);

  // The directory of the selected user (for the password dialog).
  [[nodiscard]] std::string SelectedDirectory() const;

  // Background: starts the background reminder; when it cannot be started
  // the box "Cannot find Reminder.exe" is shown, else Background is disabled.
  void StartBackground();

  // A Getting Started menu entry: opens its help topic.
  void OpenGettingStartedHelp(int topic);

  // The user chosen by Start (or the one selected last).
  [[nodiscard]] const CurrentUser& user() const { return user_; }

 private:
  void Fill();
  void ClearSelection();

  std::string program_directory_;
  FileSystem& fs_;
  Host& host_;
  std::vector<std::string> names_;
  std::optional<size_t> selection_;
  bool user_selected_ = false;
  bool background_enabled_ = true;
  bool getting_started_visible_ = true;
  CurrentUser user_;
};

// The name of the background reminder program and the box shown when it
// cannot be started.

}  // namespace tarvok

#endif  // TARVOK_USERS_USERS_DIALOG_MODEL_H_
