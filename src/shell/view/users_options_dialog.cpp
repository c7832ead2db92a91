/*
 * Builds the "Number of Users" dialog around a UsersOptionsModel made from the current user. The
 * two radio buttons feed the model's choice, and the label below always shows the model's Text for
 * the choice now made. OK asks the model to store the choice, and the model holds all the state
 * the dialog shows. When storing fails, the host shows a message and the dialog stays open, so the
 * user can try OK again or cancel.
 */
#include "shell/view/users_options_dialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "shell/view/help_topics.h"

namespace tarvok {

UsersOptionsDialog::UsersOptionsDialog(const CurrentUser& user, Host& host, QWidget* parent)
    : QDialog(parent), model_(user), host_(host) {
  setObjectName("DLG_INPUTUSER");
  setWindowTitle(tr("Number of Users"));
  auto* group = new QButtonGroup(this);
  auto* one = new QRadioButton(tr("&Only one user"), this);
  auto* many = new QRadioButton(tr("&More than one user"), this);
  SetControlId(one, UsersOptionsModel::kOnlyOneUser);
  SetControlId(many, UsersOptionsModel::kMoreThanOneUser);
  group->addButton(one, UsersOptionsModel::kOnlyOneUser);
  group->addButton(many, UsersOptionsModel::kMoreThanOneUser);
  (model_.only_one_user() ? one : many)->setChecked(true);

  text_ = new QLabel(QString::fromStdString(model_.Text()), this);
  SetControlId(text_, UsersOptionsModel::kText);
  text_->setWordWrap(true);
  text_->setFixedWidth(300);
  // Reserving three lines keeps the fixed-size dialog from shrinking when the other choice has a
  // shorter explanation.
  text_->setMinimumHeight(text_->fontMetrics().lineSpacing() * 3);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The button ids are the model's own choice constants, so the clicked id goes unchanged to
  // Choose, and the label then shows the text for that choice.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    model_.Choose(id);
    text_->setText(QString::fromStdString(model_.Text()));
  });

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  auto* help = NumberedButton(tr("&Help"), UsersOptionsModel::kHelpButton, this);
  connect(ok, &QPushButton::clicked, this, &UsersOptionsDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { host_.OpenHelp(kMainHelpFile, UsersOptionsModel::HelpKey()); });

  auto* buttons = ButtonRow({ok, cancel, help});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(one);
  layout->addWidget(many);
  layout->addSpacing(6);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void UsersOptionsDialog::Ok() {
  // The dialog closes only when the model reports a successful write. On failure the user sees the
  // registry-write message and can retry or cancel.
  if (!model_.Ok()) {
    host_.Inform(kStrRegistryWriteFailed);
    return;
  }
  accept();
}

}  // namespace tarvok
