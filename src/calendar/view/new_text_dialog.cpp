/*
 * Builds a one-line prompt for a new text and runs it modally. The field is limited to max_bytes
 * characters and, through Utf8LimitValidator, to max_bytes UTF-8 bytes. OK stays disabled until
 * the field holds text. AskNewText creates the dialog on the stack, runs it and copies the UTF-8
 * text out only when the dialog is accepted.
 */
#include "calendar/view/new_text_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/view/utf8_limit.h"
#include "common/view/dialog_parts.h"

namespace tarvok {

NewTextDialog::NewTextDialog(int max_bytes, QWidget* parent) : QDialog(parent) {
  setObjectName("DLG_NOVITEKST");
  setWindowTitle(tr("New Text"));

  field_ = new QLineEdit(this);
  field_->setObjectName("text");
  field_->setMaxLength(max_bytes);
  field_->setValidator(new Utf8LimitValidator(max_bytes, field_));
  field_->setMinimumWidth(360);
  auto* label = new QLabel(tr("&Text:"), this);
  label->setBuddy(field_);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  ok->setEnabled(false);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  // OK follows the field on every change: it is enabled only while the field holds at least one
  // character.
  connect(field_, &QLineEdit::textChanged, ok,
          [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = ButtonRow({ok, cancel});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(field_);
  layout->addSpacing(8);
  layout->addLayout(buttons);
}

std::string NewTextDialog::text() const { return field_->text().toStdString(); }

bool AskNewText(QWidget* parent, int max_bytes, std::string* text) {
  NewTextDialog dialog(max_bytes, parent);
  // On Cancel or a closed window, *text is left as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  *text = dialog.text();
  return !text->empty();
}

}  // namespace tarvok
