#include "users/new_user_form.h"

#include "users/password_file.h"
#include "common/string_ids.h"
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

  UserRegistry registry(program_directory_);
  std::optional<int> number = registry.NumberForNewUser(name);
  if (!number) return Refuse(kStrUserExists, kNameEdit);

  std::string typed = PasswordAsTyped(password);
  if (typed != PasswordAsTyped(confirmation))
    return Refuse(kStrConfirmationIncorrect, kConfirmationEdit);

  CurrentUser user = MakeCurrentUser(program_directory_, name);
  if (!IsUsableUserName(name) || !fs_.MakeDirectory(user.directory))
    return Refuse(kStrCannotCreateDirectory, kNameEdit);

  if (!typed.empty()) {
    SetPassword(fs_, host_, user.directory, typed);
  } else if (HasPassword(fs_, user.directory)) {
    // A reused directory may hold an old password file; without a password
    // typed the user has none.
    RemovePassword(fs_, host_, user.directory);
  }
  if (!registry.AddUser(*number, name)) host_.Fatal(kStrPasswordWriteFailed);
  user_ = user;
  return {true, 0, 0};
}

}  // namespace tarvok
