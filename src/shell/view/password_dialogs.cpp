/*
 * Builds the two modal password dialogs of the login as fixed-size forms of numbered controls, and
 * runs them. Each Ask shows its dialog with exec and turns the result code into an answer. The
 * default user's dialog maps OK, Choose User and anything else to the three choices of
 * LoginUi::PasswordAnswer. The prompt for a chosen user gives the typed text or nothing. The edit
 * is created once in the constructor and read after exec returns, so its text is still there when
 * the dialog has closed.
 */
#include "shell/view/password_dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "users/password_file.h"

namespace tarvok {
namespace {

// The edits' length limit, converted once from the password file's limit to the int that the edit
// helper takes.
constexpr int kMaxPassword = static_cast<int>(kPasswordMax);

}  // namespace

DefaultUserPasswordDialog::DefaultUserPasswordDialog(const std::string& caption, QWidget* parent)
    : QDialog(parent) {
  setObjectName("DLG_LOZ2");
  setWindowTitle(QString::fromStdString(caption));
  setWindowIcon(QIcon(":/icons/app_icon.svg"));
  // Both dialogs cap the edit at the limit the password file defines.
  edit_ = NumberedEdit(kPasswordEdit, kMaxPassword, true, this);
  edit_->setMinimumWidth(180);
  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  // OK is the default button, so Enter in the edit accepts the dialog.
  ok->setDefault(true);
  auto* choose = NumberedButton(tr("Choose &User"), kChooseUserButton, this);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Choose User ends the dialog with its own code, 100, which differs from Accepted (1) and
  // Rejected (0), so Ask can tell all three apart.
  connect(choose, &QPushButton::clicked, this, [this] { done(kChooseUserResult); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(tr("&Password:"), edit_);
  auto* buttons = ButtonRow({ok, choose, cancel});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  // Fixed size: the dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

LoginUi::PasswordAnswer DefaultUserPasswordDialog::Ask() {
  // The edit is cleared on every call, so a dialog that is shown again starts empty.
  edit_->clear();
  edit_->setFocus();
  LoginUi::PasswordAnswer answer;
  switch (exec()) {
    case QDialog::Accepted:
      answer.choice = LoginUi::PasswordAnswer::Choice::kOk;
      // Only OK carries the typed text; the other choices leave text unset here.
      answer.text = edit_->text().toStdString();
      break;
    case kChooseUserResult:
      answer.choice = LoginUi::PasswordAnswer::Choice::kChooseUser;
      break;
    // Rejected, Escape and closing the window all end up here as Cancel.
    default:
      answer.choice = LoginUi::PasswordAnswer::Choice::kCancel;
      break;
  }
  return answer;
}

PasswordPromptDialog::PasswordPromptDialog(const QString& user_name, QWidget* parent)
    : QDialog(parent) {
  setObjectName("LOZINKA");
  setWindowTitle(tr("Password"));
  edit_ = NumberedEdit(kPasswordEdit, kMaxPassword, true, this);
  edit_->setMinimumWidth(180);
  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(tr("User:"), new QLabel(user_name, this));
  form->addRow(tr("&Password:"), edit_);
  auto* buttons = ButtonRow({ok, cancel});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<std::string> PasswordPromptDialog::Ask() {
  edit_->setFocus();
  // Any result but Accepted, such as Cancel or closing the window, gives nullopt.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return edit_->text().toStdString();
}

}  // namespace tarvok
