// The core of the "New Program User" dialog: checks the typed name and
// passwords, creates the user's directory and password and registers the user.
#ifndef TARVOK_USERS_NEW_USER_FORM_H_
#define TARVOK_USERS_NEW_USER_FORM_H_

#include <string>
#include <string_view>

#include "common/host.h"
#include "platform/file.h"
#include "users/current_user.h"
#include "users/dialog_outcome.h"

namespace tarvok {

class NewUserForm {
 public:
  // Control ids of the dialog.
  static constexpr int kNameEdit = 103;          // at most 8 characters
  static constexpr int kPasswordEdit = 101;      // at most 19 characters
  static constexpr int kConfirmationEdit = 102;  // at most 19 characters

  NewUserForm(std::string program_directory, FileSystem& fs, Host& host);

  // OK. In order: an empty name gives message 1056; the first blank is
  // removed; a name already registered (without regard to case) gives 1057;
  // different password and confirmation give 1058; a directory that cannot be
  // created (or a name that cannot name one) gives 1059. Otherwise the
  // directory is made (an existing one is reused), a non-empty password is
  // stored, the user is registered and the form is done. When the password
  // cannot be stored (1117), the installation filled up meanwhile (1165) or
  // the registry cannot be written (8002), what was made is removed again. `focus` names the
  // edit to focus after a message.
  struct Outcome {
    bool done = false;
    int message = 0;
    int focus = 0;  // control id, 0 when done
  };
  [[nodiscard]] Outcome Submit(std::string_view name, std::string_view password,
                               std::string_view confirmation);

  // The new user, once Submit is done.
  [[nodiscard]] const CurrentUser& user() const { return user_; }

 private:
  [[nodiscard]] Outcome Refuse(int message, int focus);

  std::string program_directory_;
  FileSystem& fs_;
  Host& host_;
  CurrentUser user_;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_NEW_USER_FORM_H_
