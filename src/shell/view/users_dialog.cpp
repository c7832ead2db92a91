/*
 * Shows the user list and its buttons over a UsersDialogModel, which holds the selection and
 * decides which buttons are enabled and what each action does. Each widget is tagged with the
 * model's control number. Each handler checks the model's flag again, calls the model and then
 * refills the list and the buttons from it. The dialog is accepted only when the model reports a
 * Start as done.
 */
#include "shell/view/users_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "shell/view/new_user_dialog.h"
#include "shell/view/password_change_dialog.h"
#include "shell/view/password_dialogs.h"

namespace tarvok {

UsersDialog::UsersDialog(UsersDialogModel& model, std::string program_directory, FileSystem& fs,
                         Host& host, QWidget* parent)
    : QDialog(parent),
      model_(model),
      program_directory_(std::move(program_directory)),
      fs_(fs),
      host_(host) {
  setObjectName("Upis");
  setWindowTitle(tr("Tarvok v2.0"));
  setWindowIcon(QIcon(":/icons/app_icon.svg"));

  list_ = new QListWidget(this);
  SetControlId(list_, UsersDialogModel::kUserList);
  list_->setMinimumSize(180, 150);
  auto* list_label = new QLabel(tr("&Existing Users:"), this);
  list_label->setBuddy(list_);

  // NumberedButton tags each button with the model's control number.
  new_user_ = NumberedButton(tr("&New User"), UsersDialogModel::kNewUserButton, this);
  start_ = NumberedButton(tr("&Start"), UsersDialogModel::kStartButton, this);
  start_->setDefault(true);
  password_ = NumberedButton(tr("&Password"), UsersDialogModel::kPasswordButton, this);
  delete_ = NumberedButton(tr("&Delete User"), UsersDialogModel::kDeleteButton, this);
  auto* cancel = NumberedButton(tr("Cancel"), UsersDialogModel::kCancelButton, this);
  default_box_ = new QCheckBox(tr("Set as De&fault User"), this);
  SetControlId(default_box_, UsersDialogModel::kDefaultBox);
  background_ = NumberedButton(tr("&Background"), UsersDialogModel::kBackgroundButton, this);
  getting_started_ =
      NumberedButton(tr("Getting Started"), UsersDialogModel::kGettingStartedButton, this);
  picture_ = new QLabel(this);
  SetControlId(picture_, UsersDialogModel::kGettingStartedPicture);
  picture_->setPixmap(QIcon(":/icons/tool_help.svg").pixmap(24, 24));

  getting_started_menu_ = new QMenu(this);
  getting_started_menu_->setObjectName("getting_started_menu");
  // The entry with a null text marks where a separator goes.
  const std::pair<int, const char*> topics[] = {
      {UsersDialogModel::kHelpNewUser, "How to create a &New User ?"},
      {UsersDialogModel::kHelpBackground, "What is Tarvok &Background ?"},
      {0, nullptr},
      {UsersDialogModel::kHelpWhatIs, "What is &Tarvok ?"}};
  for (const auto& [topic, text] : topics) {
    if (text == nullptr) {
      getting_started_menu_->addSeparator();
      continue;
    }
    QAction* action = getting_started_menu_->addAction(tr(text));
    action->setObjectName(CommandName(topic));
    // The topic is copied into its own capture, so each action opens its own help topic.
    connect(action, &QAction::triggered, this,
            [this, topic = topic] { model_.OpenGettingStartedHelp(topic); });
  }

  connect(list_, &QListWidget::currentRowChanged, this, &UsersDialog::SelectUser);
  // Start checks start_enabled itself, so a double-click on a user who may not start does nothing
  // further.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    SelectUser(list_->row(item));
    Start();
  });
  connect(new_user_, &QPushButton::clicked, this, &UsersDialog::NewUser);
  connect(start_, &QPushButton::clicked, this, &UsersDialog::Start);
  connect(password_, &QPushButton::clicked, this, &UsersDialog::ChangePassword);
  connect(delete_, &QPushButton::clicked, this, &UsersDialog::DeleteUser);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(background_, &QPushButton::clicked, this, &UsersDialog::StartBackground);
  connect(getting_started_, &QPushButton::clicked, this, [this] {
    getting_started_menu_->popup(
        getting_started_->mapToGlobal(QPoint(0, getting_started_->height())));
  });

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {new_user_, start_, password_, delete_, cancel})
    buttons->addWidget(button);
  buttons->addStretch();
  auto* help_row = new QHBoxLayout;
  help_row->addWidget(background_);
  help_row->addStretch();
  help_row->addWidget(picture_);
  help_row->addWidget(getting_started_);
  auto* grid = new QGridLayout(this);
  grid->addWidget(list_label, 0, 0);
  grid->addWidget(list_, 1, 0);
  grid->addLayout(buttons, 1, 1);
  grid->addWidget(default_box_, 2, 0, 1, 2);
  grid->addLayout(help_row, 3, 0, 1, 2);
  // The dialog takes the layout's size and cannot be resized.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  FillList();
  // The connection is already made, so this also passes through SelectUser and selects the same
  // user in the model again.
  if (model_.selection()) list_->setCurrentRow(static_cast<int>(*model_.selection()));
  UpdateButtons();
  new_user_->setFocus();
  // Without any user, New User runs as soon as the dialog is up.
  if (model_.new_user_at_once()) QTimer::singleShot(0, this, &UsersDialog::NewUser);
}

void UsersDialog::FillList() {
  // Blocked so that clearing the list and setting row -1 never reach SelectUser. The model's
  // selection is left as it is.
  QSignalBlocker block(list_);
  list_->clear();
  for (const std::string& name : model_.names()) list_->addItem(QString::fromStdString(name));
  list_->setCurrentRow(-1);
}

void UsersDialog::UpdateButtons() {
  start_->setEnabled(model_.start_enabled());
  delete_->setEnabled(model_.delete_enabled());
  password_->setEnabled(model_.password_enabled());
  background_->setEnabled(model_.background_enabled());
  getting_started_->setVisible(model_.getting_started_visible());
  picture_->setVisible(model_.getting_started_visible());
}

void UsersDialog::SelectUser(int row) {
  // -1 comes from an empty or cleared list and selects nothing.
  if (row < 0) return;
  model_.Select(static_cast<size_t>(row));
  // Setting the row is only needed when the call did not come from the list itself. The blocker
  // keeps it from calling back in.
  if (list_->currentRow() != row) {
    QSignalBlocker block(list_);
    list_->setCurrentRow(row);
  }
  UpdateButtons();
}

std::optional<std::string> UsersDialog::AskPassword() {
  PasswordPromptDialog prompt(QString::fromStdString(model_.user().name), this);
  // Whatever Ask returns is handed on unchanged to the model's callbacks.
  return prompt.Ask();
}

void UsersDialog::Start() {
  if (!model_.start_enabled()) return;
  // The model gets the prompt as a callback, so it decides when to ask for a password. The check
  // box says whether this user becomes the default.
  DialogOutcome outcome = model_.Start([this] { return AskPassword(); }, default_box_->isChecked());
  if (outcome.done) accept();
}

void UsersDialog::NewUser() {
  // The model may refuse to begin a new user, in which case no dialog opens.
  if (!model_.BeginNewUser()) return;
  NewUserDialog dialog(program_directory_, fs_, host_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The model and the list are updated only when the new-user dialog was accepted.
  model_.UserAdded();
  FillList();
  UpdateButtons();
}

void UsersDialog::DeleteUser() {
  if (!model_.delete_enabled()) return;
  DialogOutcome outcome = model_.DeleteSelected([this] { return AskPassword(); });
  if (!outcome.done) return;
  FillList();
  UpdateButtons();
  // FillList leaves no current row after the deletion, so focus moves to New User.
  new_user_->setFocus();
}

void UsersDialog::ChangePassword() {
  if (!model_.password_enabled()) return;
  // The dialog works on the selected user's directory. Its result is not used, and the list stays
  // as it is.
  PasswordChangeDialog dialog(model_.SelectedDirectory(), fs_, host_, this);
  dialog.exec();
}

void UsersDialog::StartBackground() {
  model_.StartBackground();
  // Starting the background can change which buttons the model allows.
  UpdateButtons();
}

}  // namespace tarvok
