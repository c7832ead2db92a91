// The core of the "Changing Password" dialog of a user.
#ifndef TARVOK_USERS_PASSWORD_CHANGE_FORM_H_
#define TARVOK_USERS_PASSWORD_CHANGE_FORM_H_

#include <string>
#include <string_view>

#include "common/host.h"
#include "platform/file.h"
#include "users/dialog_outcome.h"

namespace tarvok {

class PasswordChangeForm {
 public:
  // Control ids of the dialog; each edit takes at most 19 characters.
  static constexpr int kOldEdit = 101;
  static constexpr int kNewEdit = 102;
  static constexpr int kConfirmationEdit = 104;
  static constexpr int kDeleteButton = 106;

  PasswordChangeForm(std::string user_directory, FileSystem& fs, Host& host);

  // Opening: a user without a password has the old-password edit and Delete
  // Password disabled, and the old-password label reads string 2176.
  [[nodiscard]] bool has_old_password() const { return has_old_password_; }
  [[nodiscard]] bool old_password_enabled() const { return has_old_password_; }
  [[nodiscard]] bool delete_enabled() const { return has_old_password_; }
  // The label of the old-password edit when it differs from the template's.
  [[nodiscard]] std::string OldPasswordLabel() const;

  // OK: a damaged password file gives message 8003 (it must be deleted
  // first); with a password, a wrong old one gives message 1062; new and
  // confirmation that differ give 1061; an empty new password gives 1060;
  // otherwise the new password is stored and the dialog ends. A password that
  // cannot be stored gives 1117 and leaves the old one.
  [[nodiscard]] DialogOutcome Ok(std::string_view old_password, std::string_view new_password,
                                 std::string_view confirmation);

  // Delete Password: a wrong old password gives 1062; otherwise question 1144
  // is asked and Yes removes the password and ends the dialog. A damaged
  // password file, which no old password can match, is removed without one
  // when the installation's owner runs the program (anyone else: 8003).
  [[nodiscard]] DialogOutcome DeletePassword(std::string_view old_password);

 private:
  [[nodiscard]] DialogOutcome Refuse(int message);

  std::string user_directory_;
  FileSystem& fs_;
  Host& host_;
  bool has_old_password_;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_PASSWORD_CHANGE_FORM_H_
