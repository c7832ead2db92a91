// "Number of Users" (File, Users Options, command 119): whether the next
// start logs the current user in directly.
#ifndef TARVOK_SHELL_VIEW_USERS_OPTIONS_DIALOG_H_
#define TARVOK_SHELL_VIEW_USERS_OPTIONS_DIALOG_H_

#include <QDialog>

#include "common/host.h"
#include "users/users_options_model.h"

class QLabel;

namespace tarvok {

class UsersOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // Controls: radio buttons 101 "Only one user" and 102 "More than one user",
  // the explanation 2125, OK 1, Cancel 2, Help 4321.
  UsersOptionsDialog(const CurrentUser& user, Host& host, QWidget* parent = nullptr);

  void Ok();

 private:
  UsersOptionsModel model_;
  Host& host_;
  QLabel* text_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_USERS_OPTIONS_DIALOG_H_
