// The login's dialogs drawn with Qt: the default user's password and the
// users dialog.
#ifndef TARVOK_SHELL_VIEW_QT_LOGIN_UI_H_
#define TARVOK_SHELL_VIEW_QT_LOGIN_UI_H_

#include "users/login_flow.h"

class QWidget;

namespace tarvok {

class QtLoginUi : public LoginUi {
 public:
  // `program_directory` is the installation root.
  QtLoginUi(std::string program_directory, FileSystem& fs, Host& host, QWidget* owner = nullptr)
      : program_directory_(std::move(program_directory)), fs_(fs), host_(host), owner_(owner) {}

  PasswordAnswer AskDefaultUserPassword(const std::string& caption) override;
  bool RunUsersDialog(UsersDialogModel& model) override;

 private:
  std::string program_directory_;
  FileSystem& fs_;
  Host& host_;
  QWidget* owner_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_QT_LOGIN_UI_H_
