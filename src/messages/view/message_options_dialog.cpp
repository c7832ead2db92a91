/*
 * Offers a choice between receiving and rejecting messages from the other users, preselected from
 * the service's Receiving state when the dialog is built. OK passes the chosen state to
 * SetReceiving and closes only if that succeeds; Cancel closes with nothing changed.
 */
#include "messages/view/message_options_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "messages/messages_service.h"
#include "messages/view/messages_view_ids.h"

namespace tarvok {

MessageOptionsDialog::MessageOptionsDialog(MessagesService& service, QWidget* parent)
    : QDialog(parent), service_(service) {
  // The tests' ModalDriver recognises this dialog by its object name, so the name must stay as it
  // is.
  setObjectName("DLG_MAILOPTIONS");
  setWindowTitle(tr("Message Options"));
  auto* box = new QGroupBox(tr("Messages from the other users"), this);
  receive_ = new QRadioButton(tr("&Receive"), box);
  SetControlId(receive_, kCtlOptionsReceive);
  reject_ = new QRadioButton(tr("Re&ject (and send none)"), box);
  SetControlId(reject_, kCtlOptionsReject);
  (service_.Receiving() ? receive_ : reject_)->setChecked(true);
  auto* choices = new QVBoxLayout(box);
  choices->addWidget(receive_);
  choices->addWidget(reject_);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &MessageOptionsDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(ButtonRow({ok, cancel}));
}

void MessageOptionsDialog::Ok() {
  // On a false result the dialog stays open and keeps the choice, so the user can try again or
  // cancel.
  if (!service_.SetReceiving(receive_->isChecked())) return;  // the failure was shown
  accept();
}

}  // namespace tarvok
