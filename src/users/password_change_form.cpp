/*
 * Drives the password dialog over the password-file functions and keeps in has_old_password_
 * whether the user has a password. The constructor reads that once, and a successful Ok or
 * DeletePassword updates it, so later checks follow the stored state. Each refusal goes through
 * Refuse, which shows the message and returns it with done false.
 */
#include "users/password_change_form.h"

#include "common/string_ids.h"
#include "common/string_table.h"
#include "platform/installation_root.h"
#include "users/password_file.h"

namespace tarvok {

PasswordChangeForm::PasswordChangeForm(std::string user_directory, FileSystem& fs, Host& host)
    : user_directory_(std::move(user_directory)),
      fs_(fs),
      host_(host),
      has_old_password_(HasPassword(fs, user_directory_)) {}

std::string PasswordChangeForm::OldPasswordLabel() const {
  return has_old_password_ ? std::string() : std::string(String(kStrNoOldPassword));
}

DialogOutcome PasswordChangeForm::Refuse(int message) {
  host_.Inform(message);
  return {false, message};
}

DialogOutcome PasswordChangeForm::Ok(std::string_view old_password, std::string_view new_password,
                                     std::string_view confirmation) {
  if (has_old_password_ && PasswordDamaged(fs_, user_directory_))
    return Refuse(kStrPasswordDamaged);
  if (has_old_password_ && !CheckPassword(fs_, host_, user_directory_, old_password))
    return Refuse(kStrOldPasswordIncorrect);
  std::string typed = PasswordAsTyped(new_password);
  // Both texts are cut to 19 bytes first, so two texts that differ only after that point count as
  // equal.
  if (typed != PasswordAsTyped(confirmation)) return Refuse(kStrNewPasswordIncorrect);
  if (typed.empty()) return Refuse(kStrPasswordEmpty);
  // No Inform here, because SetPassword has already shown message 1117.
  if (!SetPassword(fs_, host_, user_directory_, typed)) return {false, kStrPasswordWriteFailed};
  has_old_password_ = true;
  return {true, 0};
}

DialogOutcome PasswordChangeForm::DeletePassword(std::string_view old_password) {
  if (!has_old_password_) return {};
  if (PasswordDamaged(fs_, user_directory_)) {
    // The old password is not checked for a damaged file; OwnedByThisAccount on
    // DirectoryOf(user_directory_) decides instead.
    if (!OwnedByThisAccount(DirectoryOf(user_directory_))) return Refuse(kStrPasswordDamaged);
  } else if (!CheckPassword(fs_, host_, user_directory_, old_password)) {
    return Refuse(kStrOldPasswordIncorrect);
  }
  // Answering No returns the default outcome and leaves the file in place.
  if (!host_.Ask(kStrDeletePassword)) return {};
  if (!RemovePassword(fs_, host_, user_directory_)) return {false, kStrPasswordRemoveFailed};
  has_old_password_ = false;
  return {true, 0};
}

}  // namespace tarvok
