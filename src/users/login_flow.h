// How a start logs a user in: the default user starts at once (or after the
// password), everyone else goes through the users dialog.
//
// The flow decides; the front end draws the two dialogs it may need through a
// LoginUi. Login ends with a current user or with 0 (the user gave up).
#ifndef TARVOK_USERS_LOGIN_FLOW_H_
#define TARVOK_USERS_LOGIN_FLOW_H_

#include <string>
#include <string_view>

#include "common/host.h"
#include "platform/file.h"
#include "users/current_user.h"
#include "users/users_dialog_model.h"

namespace tarvok {

// The first steps of every login: the program directory of `root` (fatal
// 1119 when it is unusable); a missing registry is created empty (fatal 1117
// when it cannot be) and, when the program directory holds an "Example"
// directory, the sample user is registered. Returns the program directory.
[[nodiscard]] std::string PrepareRegistry(const std::string& root, FileSystem& fs, Host& host);

class LoginUi {
 public:
  virtual ~LoginUi() = default;

  // The password dialog of the default user (caption given; password edit 100
  // of at most 19 characters; OK 1, "Choose &User" 101, Cancel 2).
  struct PasswordAnswer {
    enum class Choice { kOk, kCancel, kChooseUser } choice = Choice::kCancel;
    std::string text;
  };
  [[nodiscard]] virtual PasswordAnswer AskDefaultUserPassword(const std::string& caption) = 0;

  // Runs the users dialog over `model` (already opened); true when it ended
  // with Start, false for Cancel.
  [[nodiscard]] virtual bool RunUsersDialog(UsersDialogModel& model) = 0;
};

class LoginFlow {
 public:
  enum class Decision {
    kStartAtOnce,      // the default user, without a password
    kAskPassword,      // the default user, with a password: show the password dialog
    kShowUsersDialog,  // nobody to start directly
  };

  // `root` is the installation root.
  LoginFlow(std::string root, FileSystem& fs, Host& host);

  // PrepareRegistry, then a look at the default user: its directory must
  // exist and its data must not be in use for a direct start.
  [[nodiscard]] Decision Begin();

  // The user to start: the default user after Begin, the chosen user after a
  // successful Login.
  [[nodiscard]] const CurrentUser& user() const { return user_; }
  [[nodiscard]] const std::string& program_directory() const { return program_directory_; }

  // The caption of the password dialog: "User - %s - " with the name.
  [[nodiscard]] std::string PasswordCaption() const;
  // OK of the password dialog: true when the password is right; otherwise
  // message 1050 is shown and the dialog is shown again. Wrong passwords
  // never lock anybody out.
  [[nodiscard]] bool SubmitPassword(std::string_view text);

  // The whole login: 1 when a user is logged in (user() is set), 0 when the
  // user gave up.
  [[nodiscard]] int Login(LoginUi& ui, bool reminder_autostarts = false);

 private:
  [[nodiscard]] int RunUsersDialog(LoginUi& ui, bool reminder_autostarts);

  std::string root_;
  FileSystem& fs_;
  Host& host_;
  std::string program_directory_;
  CurrentUser user_;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_LOGIN_FLOW_H_
