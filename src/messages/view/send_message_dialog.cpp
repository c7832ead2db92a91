/*
 * Builds a recipient list by picking users from a combo whose first entry is a prompt. The names
 * are kept in recipients_ as one comma-separated string that AddRecipient extends. The text is
 * held to kMaxMailTextBytes on a single line as it is typed, and a label shows the bytes left.
 * Send is enabled only when there are recipients; it hands the split list and the text to the
 * service and then closes.
 */
#include "messages/view/send_message_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/host.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "common/view/utf8_limit.h"
#include "messages/mailbox_layout.h"
#include "messages/messages_service.h"
#include "messages/recipient_list.h"
#include "messages/view/messages_view_ids.h"

namespace tarvok {

SendMessageDialog::SendMessageDialog(MessagesService& service, Host& host, QWidget* parent)
    : QDialog(parent), service_(service), host_(host) {
  setObjectName("DLG_MAILSEND");
  setWindowTitle(tr("Send a Message"));

  users_ = new QComboBox(this);
  SetControlId(users_, kCtlSendUsers);
  // Entry 0 is only a prompt, and ChooseUser ignores it.
  users_->addItem(tr("(add a recipient)"));
  for (const std::string& name : service_.Recipients()) {
    users_->addItem(QString::fromStdString(name));
  }
  connect(users_, &QComboBox::activated, this, &SendMessageDialog::ChooseUser);

  list_ = new QLineEdit(this);
  SetControlId(list_, kCtlSendRecipients);
  list_->setReadOnly(true);
  list_->setPlaceholderText(tr("Choose the recipients above"));
  auto* clear = NumberedButton(tr("C&lear"), kCtlSendClear, this);
  connect(clear, &QPushButton::clicked, this, &SendMessageDialog::ClearRecipients);
  auto* list_row = new QHBoxLayout;
  list_row->addWidget(list_, 1);
  list_row->addWidget(clear);

  text_ = new QPlainTextEdit(this);
  SetControlId(text_, kCtlSendText);
  text_->setTabChangesFocus(true);
  text_->setMinimumSize(360, 110);
  connect(text_, &QPlainTextEdit::textChanged, this, &SendMessageDialog::TextChanged);
  room_ = new QLabel(this);
  room_->setObjectName("room");
  room_->setAlignment(Qt::AlignRight);

  auto* form = new QFormLayout;
  auto* users_label = new QLabel(tr("&Users:"), this);
  users_label->setBuddy(users_);
  form->addRow(users_label, users_);
  form->addRow(tr("Recipients:"), list_row);
  auto* text_label = new QLabel(tr("&Message:"), this);
  text_label->setBuddy(text_);
  form->addRow(text_label, text_);
  form->addRow(QString(), room_);

  send_ = NumberedButton(tr("&Send Message"), kIdOk, this);
  send_->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(send_, &QPushButton::clicked, this, &SendMessageDialog::Send);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({send_, cancel}));
  // This must run after send_ exists: ShowRecipients sets send_'s enabled state, so the button
  // starts disabled with no recipients.
  ShowRecipients();
  TextChanged();
  users_->setFocus();
}

void SendMessageDialog::ChooseUser(int index) {
  if (index <= 0) return;
  const std::string name = users_->itemText(index).toStdString();
  // The combo goes back to the prompt so that picking the same name again still fires activated.
  users_->setCurrentIndex(0);
  // A non-zero result is a message id to show, such as kStrAlreadyRecipient for a repeated name in
  // the tests.
  if (int refusal = AddRecipient(recipients_, name)) {
    host_.Inform(refusal);
    return;
  }
  ShowRecipients();
  text_->setFocus();
}

void SendMessageDialog::ClearRecipients() {
  recipients_.clear();
  ShowRecipients();
}

void SendMessageDialog::ShowRecipients() {
  list_->setText(QString::fromStdString(recipients_));
  send_->setEnabled(!recipients_.empty());
}

void SendMessageDialog::TextChanged() {
  // The text is stored in 199 bytes on one line: what does not fit is cut
  // off as it is typed, and a line break is taken as a blank.
  QString text = text_->toPlainText();
  QString fitted = CutToUtf8Bytes(QString(text).replace('\n', ' '), kMaxMailTextBytes);
  // Only a change rewrites the text, so ordinary typing leaves the cursor where it is.
  if (fitted != text) {
    // Blocks the textChanged signal that setPlainText would raise, which would re-enter this
    // method.
    const QSignalBlocker blocker(text_);
    // The old cursor position, clamped to the shortened text.
    const int at = std::min(text_->textCursor().position(), static_cast<int>(fitted.size()));
    text_->setPlainText(fitted);
    QTextCursor cursor = text_->textCursor();
    cursor.setPosition(at);
    text_->setTextCursor(cursor);
  }
  // The count is in UTF-8 bytes, not characters. For example, at 190 bytes the label reads "9
  // characters left".
  const int left = kMaxMailTextBytes - static_cast<int>(fitted.toUtf8().size());
  room_->setText(left == 1 ? tr("1 character left") : tr("%1 characters left").arg(left));
}

void SendMessageDialog::Send() {
  // The button is disabled without recipients, but Send checks for them here too.
  if (recipients_.empty()) {
    host_.Inform(kStrNoRecipient);
    return;
  }
  // toStdString gives the UTF-8 bytes that the byte limit was applied to.
  const std::string text = text_->toPlainText().toStdString();
  if (text.empty()) {
    // Nothing is sent without a text; the dialog stays for it.
    host_.Beep();
    text_->setFocus();
    return;
  }
  // Each refusal shows its own message; the dialog closes after all.
  (void)service_.Send(SplitRecipients(recipients_), text);
  accept();
}

}  // namespace tarvok
