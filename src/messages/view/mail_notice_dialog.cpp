/*
 * Shows the user's new messages in a modeless window, through a MailNotice over the service's own
 * mailbox. Start shows the first one; Save, Previous and Next move through them, and when no
 * message is left the dialog accepts. Cancel or closing the window discards what was not saved,
 * while CloseKeepingNew marks the rest as waiting for the next run. The status line reports saves,
 * the ends of the list and new arrivals.
 */
#include "messages/view/mail_notice_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/host.h"
#include "common/program_sounds.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "messages/messages_service.h"
#include "messages/view/messages_view_ids.h"

namespace tarvok {

MailNoticeDialog::MailNoticeDialog(MessagesService& service, Host& host, QWidget* parent)
    : QDialog(parent), service_(service), host_(host), notice_(service.own_box()) {
  setObjectName("DLG_MAILCHECK");
  setWindowTitle(tr("Message just received"));
  setModal(false);
  // The dialog deletes itself when closed, so anyone holding it must use a guarded pointer, as the
  // checker does.
  setAttribute(Qt::WA_DeleteOnClose);

  sender_ = new QLabel(this);
  SetControlId(sender_, kCtlNoticeSender);
  QFont bold = sender_->font();
  bold.setBold(true);
  sender_->setFont(bold);
  date_ = new QLabel(this);
  SetControlId(date_, kCtlNoticeDate);
  position_ = new QLabel(this);
  position_->setObjectName("position");
  text_ = new QPlainTextEdit(this);
  SetControlId(text_, kCtlNoticeText);
  text_->setReadOnly(true);
  text_->setMinimumSize(360, 100);
  status_ = new QLabel(this);
  SetControlId(status_, kCtlNoticeStatus);
  status_->setWordWrap(true);
  // The label keeps room for two lines, so the layout does not jump when a status appears.
  status_->setMinimumHeight(status_->fontMetrics().height() * 2);
  status_->setStyleSheet("color: #2a4d8f;");

  auto* form = new QFormLayout;
  form->addRow(tr("From:"), sender_);
  form->addRow(tr("Sent:"), date_);
  form->addRow(tr("New:"), position_);

  auto* save = NumberedButton(tr("&Save Message"), kIdOk, this);
  save->setDefault(true);
  auto* previous = NumberedButton(tr("<< &Previous Message"), kCtlNoticePrevious, this);
  auto* next = NumberedButton(tr("&Next Message  >>"), kCtlNoticeNext, this);
  auto* cancel = NumberedButton(tr("&Cancel"), kIdCancel, this);
  cancel->setToolTip(tr("Closes the notice; the messages not saved are deleted."));
  connect(save, &QPushButton::clicked, this, &MailNoticeDialog::Save);
  connect(previous, &QPushButton::clicked, this, &MailNoticeDialog::Previous);
  connect(next, &QPushButton::clicked, this, &MailNoticeDialog::Next);
  // Cancel goes through the overridden reject, so it discards the unsaved messages.
  connect(cancel, &QPushButton::clicked, this, &MailNoticeDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(text_, 1);
  layout->addWidget(status_);
  layout->addLayout(ButtonRow({save, previous, next, cancel}));
}

bool MailNoticeDialog::Start() {
  // No new message: the caller deletes the dialog, which was never shown.
  if (!notice_.ShowFirst()) return false;
  ShowCurrent();
  return true;
}

void MailNoticeDialog::ShowCurrent() {
  const MailSlot* slot = notice_.current();
  // It accepts rather than rejects, so a notice emptied by saving discards nothing.
  if (slot == nullptr) {
    // Nothing new is left to show.
    QDialog::accept();
    return;
  }
  sender_->setText(QString::fromStdString(slot->name));
  date_->setText(QString::fromStdString(slot->date));
  text_->setPlainText(QString::fromStdString(slot->text));
  position_->setText(tr("message %1 of %2").arg(notice_.position()).arg(notice_.new_count()));
}

void MailNoticeDialog::Status(int id) { status_->setText(Text(id)); }

void MailNoticeDialog::NewMailArrived() {
  service_.Sound(kSoundAttention);
  Status(kStrNewMessageIn);
  (void)notice_.ShowFirst();
  ShowCurrent();
}

void MailNoticeDialog::Save() {
  // A failed save returns before ShowCurrent, so the same message stays on screen.
  switch (notice_.Save()) {
    case MailNotice::Saved::kSaved:
      Status(kStrMessageSaved);
      service_.Sound(kSoundStored);
      break;
    case MailNotice::Saved::kNoCurrent:
      host_.Beep();
      break;
    case MailNotice::Saved::kFailed:
      host_.Inform(0, "The message could not be saved: " + service_.own_box().path() +
                          " cannot be written.");
      return;
  }
  // After a save the notice has moved, possibly to no message, which closes the dialog.
  ShowCurrent();
}

void MailNoticeDialog::Next() {
  if (notice_.ShowNext()) {
    // A successful move clears an earlier status, such as the confirmation of a save.
    status_->clear();
    ShowCurrent();
    return;
  }
  Status(kStrLastMessage);
  host_.Beep();
}

void MailNoticeDialog::Previous() {
  if (notice_.ShowPrevious()) {
    status_->clear();
    ShowCurrent();
    return;
  }
  Status(kStrFirstMessage);
  host_.Beep();
}

void MailNoticeDialog::CloseKeepingNew() {
  // Nothing more can be done at the end of the run about a box that cannot
  // be written: the messages stay in their slots.
  (void)service_.own_box().MarkWaitingIfNew();
  // done with Rejected bypasses the overridden reject, so nothing is discarded.
  QDialog::done(QDialog::Rejected);
}

void MailNoticeDialog::reject() {
  // The window closes whether or not the discard succeeds.
  if (!notice_.DiscardNew()) {
    // The messages stay new and come back with the next check.
    host_.Inform(0, "The new messages could not be discarded: " + service_.own_box().path() +
                        " cannot be written.");
  }
  QDialog::reject();
}

}  // namespace tarvok
