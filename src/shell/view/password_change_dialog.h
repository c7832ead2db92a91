// "Changing Password" of a user: old, new and confirmation, or deleting the
// password.
#ifndef TARVOK_SHELL_VIEW_PASSWORD_CHANGE_DIALOG_H_
#define TARVOK_SHELL_VIEW_PASSWORD_CHANGE_DIALOG_H_

#include <QDialog>

#include "users/password_change_form.h"

class QLineEdit;

namespace tarvok {

class PasswordChangeDialog : public QDialog {
  Q_OBJECT

 public:
  // Controls: old 101, new 102, confirmation 104 (at most 19 characters
  // each), OK 1, Cancel 2, Delete Password 106. Without a password the old
  // edit and Delete Password are disabled.
  PasswordChangeDialog(const std::string& user_directory, FileSystem& fs, Host& host,
                       QWidget* parent = nullptr);

  void Ok();
  void DeletePassword();

 private:
  PasswordChangeForm form_;
  QLineEdit* old_;
  QLineEdit* new_;
  QLineEdit* confirmation_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_PASSWORD_CHANGE_DIALOG_H_
