/*
 * Builds the Changing Password dialog and leaves every check to PasswordChangeForm. The form's
 * state decides whether the old-password edit and Delete Password are enabled, what the
 * old-password label says and which edit gets the first focus. OK hands over all three texts, and
 * Delete Password hands over only the old one. Either closes the dialog only when the form reports
 * it done.
 */
#include "shell/view/password_change_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "users/password_file.h"
#include "common/string_ids.h"

namespace tarvok {

PasswordChangeDialog::PasswordChangeDialog(const std::string& user_directory, FileSystem& fs,
                                           Host& host, QWidget* parent)
    : QDialog(parent), form_(user_directory, fs, host) {
  setObjectName("IZMENALOZINKE");
  setWindowTitle(tr("Changing Password"));
  constexpr int kMaxPassword = static_cast<int>(kPasswordMax);
  old_ = NumberedEdit(PasswordChangeForm::kOldEdit, kMaxPassword, true, this);
  new_ = NumberedEdit(PasswordChangeForm::kNewEdit, kMaxPassword, true, this);
  confirmation_ = NumberedEdit(PasswordChangeForm::kConfirmationEdit, kMaxPassword, true, this);
  old_->setMinimumWidth(200);
  // Disabled when the form reports no old password to check.
  old_->setEnabled(form_.old_password_enabled());

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  auto* remove = NumberedButton(tr("&Delete Password"), PasswordChangeForm::kDeleteButton, this);
  remove->setEnabled(form_.delete_enabled());
  connect(ok, &QPushButton::clicked, this, &PasswordChangeDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(remove, &QPushButton::clicked, this, &PasswordChangeDialog::DeletePassword);

  // An empty label from the form falls back to the default "Old password" text.
  const std::string label = form_.OldPasswordLabel();
  auto* old_label =
      new QLabel(label.empty() ? tr("&Old password:") : QString::fromStdString(label), this);
  old_label->setBuddy(old_);
  auto* form = new QFormLayout;
  form->addRow(old_label, old_);
  form->addRow(tr("&New password:"), new_);
  form->addRow(tr("&Confirm new password:"), confirmation_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(remove);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  (form_.has_old_password() ? old_ : new_)->setFocus();
}

void PasswordChangeDialog::Ok() {
  DialogOutcome outcome = form_.Ok(old_->text().toStdString(), new_->text().toStdString(),
                                   confirmation_->text().toStdString());
  if (outcome.done) {
    accept();
    return;
  }
  // A wrong old password sends the focus back to the old edit. Every other refusal selects the new
  // password for retyping.
  QLineEdit* focus = outcome.message == kStrOldPasswordIncorrect ? old_ : new_;
  focus->setFocus();
  focus->selectAll();
}

void PasswordChangeDialog::DeletePassword() {
  DialogOutcome outcome = form_.DeletePassword(old_->text().toStdString());
  // A refused delete leaves the dialog open with the focus unchanged.
  if (outcome.done) accept();
}

}  // namespace tarvok
