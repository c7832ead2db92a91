// The users dialog of the login ("Tarvok v2.0"): the list of users, New
// User, Start, Password, Delete User, the default mark, the background
// reminder and the Getting Started help.
#ifndef TARVOK_SHELL_VIEW_USERS_DIALOG_H_
#define TARVOK_SHELL_VIEW_USERS_DIALOG_H_

#include <QDialog>

#include "users/users_dialog_model.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace tarvok {

class UsersDialog : public QDialog {
  Q_OBJECT

 public:
  // `model` is open (UsersDialogModel::Open succeeded). Without users the
  // new-user dialog opens at once when the dialog runs.
  UsersDialog(UsersDialogModel& model, std::string program_directory, FileSystem& fs, Host& host,
              QWidget* parent = nullptr);

  // The buttons.
  void SelectUser(int row);
  void Start();
  void NewUser();
  void DeleteUser();
  void ChangePassword();
  void StartBackground();
  // The Getting Started menu (entries 97, 98, 99), shown under its button.
  QMenu* getting_started_menu() const { return getting_started_menu_; }

 private:
  void FillList();
  void UpdateButtons();
  std::optional<std::string> AskPassword();

  UsersDialogModel& model_;
  std::string program_directory_;
  FileSystem& fs_;
  Host& host_;
  QListWidget* list_;
  QPushButton* new_user_;
  QPushButton* start_;
  QPushButton* password_;
  QPushButton* delete_;
  QCheckBox* default_box_;
  QPushButton* background_;
  QPushButton* getting_started_;
  QLabel* picture_;
  QMenu* getting_started_menu_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_USERS_DIALOG_H_
