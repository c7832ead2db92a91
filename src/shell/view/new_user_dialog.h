// "New Program User": a name and an optional password with its confirmation.
#ifndef TARVOK_SHELL_VIEW_NEW_USER_DIALOG_H_
#define TARVOK_SHELL_VIEW_NEW_USER_DIALOG_H_

#include <QDialog>

#include "users/new_user_form.h"

class QLineEdit;

namespace tarvok {

class NewUserDialog : public QDialog {
  Q_OBJECT

 public:
  // Controls: name 103 (at most 8 characters), password 101 and confirmation
  // 102 (at most 19 each), OK 1, Cancel 2.
  NewUserDialog(const std::string& program_directory, FileSystem& fs, Host& host,
                QWidget* parent = nullptr);

  // OK: the form's checks; a refusal shows its message and focuses the edit
  // concerned, the dialog stays open.
  void Ok();

  const CurrentUser& user() const { return form_.user(); }

 private:
  NewUserForm form_;
  QLineEdit* name_;
  QLineEdit* password_;
  QLineEdit* confirmation_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_NEW_USER_DIALOG_H_
