/*
 * Runs the login's two dialogs as modal Qt dialogs parented to the owner window, each built for
 * one call and destroyed when the call returns.
 */
#include "shell/view/qt_login_ui.h"

#include "shell/view/password_dialogs.h"
#include "shell/view/users_dialog.h"

namespace tarvok {

LoginUi::PasswordAnswer QtLoginUi::AskDefaultUserPassword(const std::string& caption) {
  DefaultUserPasswordDialog dialog(caption, owner_);
  return dialog.Ask();
}

bool QtLoginUi::RunUsersDialog(UsersDialogModel& model) {
  UsersDialog dialog(model, program_directory_, fs_, host_, owner_);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace tarvok
