#include "users/new_user_form.h"

#include "common/string_ids.h"
#include "users/password_file.h"
#include "users/user_actions.h"
#include "users/user_name.h"
#include "users/user_registry.h"

namespace tarvok {

NewUserForm::NewUserForm(std::string program_directory, FileSystem& fs, Host& host)
    : program_directory_(std::move(program_directory)), fs_(fs), host_(host) {}

NewUserForm::Outcome NewUserForm::Refuse(int message, int focus) {
  host_.Inform(message);
  return {false, message, focus};
}

NewUserForm::Outcome NewUserForm::Submit(std::string_view typed_name, std::string_view password,
                                         std::string_view confirmation) {
  std::string name = NormalizeUserName(typed_name);
  if (name.empty()) return Refuse(kStrNameEmpty, kNameEdit);

  UserRegistry registry(program_directory_, fs_);
  std::optional<int> number = registry.NumberForNewUser(name);
  if (!number) return Refuse(kStrUserExists, kNameEdit);

  std::string typed = PasswordAsTyped(password);
  if (typed != PasswordAsTyped(confirmation))
    return Refuse(kStrConfirmationIncorrect, kConfirmationEdit);

  CurrentUser user = MakeCurrentUser(program_directory_, name);
  const bool reused = fs_.IsDirectory(user.directory);
  if (!IsUsableUserName(name) || !fs_.MakeDirectory(user.directory))
    return Refuse(kStrCannotCreateDirectory, kNameEdit);

  // What this submit made is taken away again when a later step fails, so a
  // refused new user leaves no directory behind.
  auto undo = [&] {
    if (reused) return;
    (void)fs_.Remove(JoinPath(user.directory, kPasswordFileName));
    (void)fs_.RemoveDirectory(user.directory);
  };
  if (!typed.empty()) {
    if (!SetPassword(fs_, host_, user.directory, typed)) {
      undo();
      return {false, kStrPasswordWriteFailed, kPasswordEdit};
    }
  } else if (HasPassword(fs_, user.directory)) {
    // A reused directory may hold an old password file; without a password
    // typed the user has none.
    if (!RemovePassword(fs_, host_, user.directory))
      return {false, kStrPasswordRemoveFailed, kPasswordEdit};
  }
  // Numbering, the name check and the count are taken again under the
  // registry's lock: another copy may have added a user since the checks above.
  switch (registry.AddNewUser(name, kMaxUsers)) {
    case AddUserResult::kAdded:
      user_ = user;
      return {true, 0, 0};
    case AddUserResult::kNameTaken:
      // The other copy made this very user: its directory is not ours to take.
      return Refuse(kStrUserExists, kNameEdit);
    case AddUserResult::kFull:
      undo();
      ReportNoRoom(host_);
      return {false, kStrMaxUsers, kNameEdit};
    case AddUserResult::kFailed:
      break;
  }
  undo();
  return Refuse(kStrRegistryWriteFailed, kNameEdit);
}

}  // namespace tarvok
