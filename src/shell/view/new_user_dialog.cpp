/*
 * Builds the New Program User dialog from numbered edits and buttons and leaves all checking to
 * NewUserForm. OK passes the three texts to `form_.Submit` and accepts the dialog when the form
 * reports it done. Otherwise it focuses and selects the edit whose control number the form
 * returns.
 */
#include "shell/view/new_user_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "users/password_file.h"
#include "users/user_name.h"

namespace tarvok {

NewUserDialog::NewUserDialog(const std::string& program_directory, FileSystem& fs, Host& host,
                             QWidget* parent)
    : QDialog(parent), form_(program_directory, fs, host) {
  setObjectName("IME");
  setWindowTitle(tr("New Program User"));
  // Both password edits share the password limit; the name edit has its own limit from
  // kUserNameMax.
  constexpr int kMaxPassword = static_cast<int>(kPasswordMax);
  name_ = NumberedEdit(NewUserForm::kNameEdit, static_cast<int>(kUserNameMax), false, this);
  password_ = NumberedEdit(NewUserForm::kPasswordEdit, kMaxPassword, true, this);
  confirmation_ = NumberedEdit(NewUserForm::kConfirmationEdit, kMaxPassword, true, this);
  name_->setMinimumWidth(200);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &NewUserDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(tr("&Name:"), name_);
  form->addRow(tr("&Password:"), password_);
  form->addRow(tr("&Confirm password:"), confirmation_);
  auto* buttons = ButtonRow({ok, cancel});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Focus starts on the name, the first field the form checks.
  name_->setFocus();
}

void NewUserDialog::Ok() {
  NewUserForm::Outcome outcome =
      form_.Submit(name_->text().toStdString(), password_->text().toStdString(),
                   confirmation_->text().toStdString());
  if (outcome.done) {
    accept();
    return;
  }
  // `outcome.focus` is a control number. If no line edit carries it, nothing is focused, but the
  // dialog still stays open.
  if (auto* edit = FindControl<QLineEdit>(this, outcome.focus)) {
    edit->setFocus();
    edit->selectAll();
  }
}

}  // namespace tarvok
