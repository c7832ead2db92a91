/*
 * Runs the start-up login. PrepareRegistry makes sure the registry exists. Begin looks at the
 * default user and chooses one of three decisions. Login turns that decision into the password
 * dialog or the users dialog through a LoginUi. Begin fills program_directory_ and user_, and
 * PasswordCaption, SubmitPassword and RunUsersDialog read them, so Begin must run first.
 */
#include "users/login_flow.h"

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "users/password_file.h"
#include "users/user_registry.h"
#include "users/workspace_files.h"

namespace tarvok {

LoginFlow::LoginFlow(std::string root, FileSystem& fs, Host& host)
    : root_(std::move(root)), fs_(fs), host_(host) {}

std::string PrepareRegistry(const std::string& root, FileSystem& fs, Host& host) {
  std::string program_directory = ProgramDirectory(root, fs, host);
  UserRegistry registry(program_directory, fs);
  // Creation and sample registration happen only when the registry cannot be read. A later start
  // that finds a readable registry registers nothing again.
  if (!registry.Readable()) {
    if (!registry.CreateIfMissing()) host.Fatal(kStrPasswordWriteFailed);
    if (fs.IsDirectory(JoinPath(program_directory, kSampleUserName)) &&
        !registry.RegisterSampleUser())
      host.Fatal(kStrPasswordWriteFailed);
  }
  return program_directory;
}

LoginFlow::Decision LoginFlow::Begin() {
  program_directory_ = PrepareRegistry(root_, fs_, host_);
  UserRegistry registry(program_directory_, fs_);
  std::optional<std::string> name = registry.FindDefaultUser();
  if (!name) return Decision::kShowUsersDialog;
  user_ = MakeCurrentUser(program_directory_, *name);
  // A missing directory or data already in use rules out a direct start, even when the user has a
  // password.
  if (!fs_.IsDirectory(user_.directory) || IsDatabaseInUse(fs_, user_.directory))
    return Decision::kShowUsersDialog;
  return HasPassword(fs_, user_.directory) ? Decision::kAskPassword : Decision::kStartAtOnce;
}

std::string LoginFlow::PasswordCaption() const {
  // The string-table entry is the format, with the user's name filling its %s.
  return Format(std::string(String(kStrUserCaption)).c_str(), user_.name.c_str());
}

bool LoginFlow::SubmitPassword(std::string_view text) {
  // A damaged password file is reported before any comparison, and the login loop then shows the
  // password dialog again.
  if (PasswordDamaged(fs_, user_.directory)) {
    host_.Inform(kStrPasswordDamaged);
    return false;
  }
  if (CheckPassword(fs_, host_, user_.directory, text)) return true;
  host_.Inform(kStrIncorrectPassword);
  return false;
}

int LoginFlow::RunUsersDialog(LoginUi& ui, bool reminder_autostarts) {
  UsersDialogModel model(program_directory_, fs_, host_);
  if (!model.Open(reminder_autostarts)) return 0;
  // On Cancel, user_ keeps whatever Begin set. It is replaced only when the dialog ends with
  // Start.
  if (!ui.RunUsersDialog(model)) return 0;
  user_ = model.user();
  return 1;
}

int LoginFlow::Login(LoginUi& ui, bool reminder_autostarts) {
  switch (Begin()) {
    case Decision::kStartAtOnce:
      return 1;
    case Decision::kShowUsersDialog:
      return RunUsersDialog(ui, reminder_autostarts);
    case Decision::kAskPassword:
      break;
  }
  // There is no attempt limit. Only a right password, Cancel or "Choose User" leaves the loop.
  for (;;) {
    LoginUi::PasswordAnswer answer = ui.AskDefaultUserPassword(PasswordCaption());
    switch (answer.choice) {
      case LoginUi::PasswordAnswer::Choice::kCancel:
        return 0;
      case LoginUi::PasswordAnswer::Choice::kChooseUser:
        return RunUsersDialog(ui, reminder_autostarts);
      case LoginUi::PasswordAnswer::Choice::kOk:
        if (SubmitPassword(answer.text)) return 1;
        // A wrong password falls out of the switch and goes round to ask again.
        break;
    }
  }
}

}  // namespace tarvok
