// The two small password dialogs of the login: the default user's password
// (with "Choose User") and the password asked before Start or Delete User in
// the users dialog.
#ifndef TARVOK_SHELL_VIEW_PASSWORD_DIALOGS_H_
#define TARVOK_SHELL_VIEW_PASSWORD_DIALOGS_H_

#include <QDialog>
#include <optional>
#include <string>

#include "users/login_flow.h"

class QLineEdit;

namespace tarvok {

// The default user's password: caption "User - <name> - ", edit 100 (at most
// 19 characters), OK 1, "Choose &User" 101, Cancel 2.
class DefaultUserPasswordDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPasswordEdit = 100;
  static constexpr int kChooseUserButton = 101;
  // The dialog's result for "Choose &User".
  static constexpr int kChooseUserResult = 100;

  explicit DefaultUserPasswordDialog(const std::string& caption, QWidget* parent = nullptr);

  // Runs the dialog: what the user chose and the typed text.
  LoginUi::PasswordAnswer Ask();

  QLineEdit* edit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

// The password asked for a chosen user: edit 101 (at most 19 characters),
// OK 1, Cancel 2.
class PasswordPromptDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPasswordEdit = 101;

  explicit PasswordPromptDialog(const QString& user_name, QWidget* parent = nullptr);

  // The typed text, or nullopt for Cancel.
  std::optional<std::string> Ask();

  QLineEdit* edit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_PASSWORD_DIALOGS_H_
