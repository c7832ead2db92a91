// The notice "Message just received" (DLG_MAILCHECK): modeless, it shows the
// new messages one at a time with their sender and date; each can be saved,
// and Cancel discards the ones not saved. While it is open the check runs
// every second and tells it of new arrivals.
#ifndef TARVOK_MESSAGES_VIEW_MAIL_NOTICE_DIALOG_H_
#define TARVOK_MESSAGES_VIEW_MAIL_NOTICE_DIALOG_H_

#include <QDialog>

#include "messages/mail_notice.h"

class QLabel;
class QPlainTextEdit;

namespace tarvok {

class Host;
class MessagesService;

class MailNoticeDialog : public QDialog {
  Q_OBJECT

 public:
  MailNoticeDialog(MessagesService& service, Host& host, QWidget* parent);

  // Shows the first new message; false when there is none (the dialog is
  // then not worth showing).
  [[nodiscard]] bool Start();
  // The check found a new message while the notice is open.
  void NewMailArrived();
  // Closes without discarding (the program ends): what is still new is
  // marked for the next run's check.
  void CloseKeepingNew();

  const MailNotice& notice() const { return notice_; }

 protected:
  // Closing the window is Cancel.
  void reject() override;

 private:
  void Save();
  void Next();
  void Previous();
  // Shows the current message, or closes when there is none.
  void ShowCurrent();
  void Status(int id);

  MessagesService& service_;
  Host& host_;
  MailNotice notice_;
  QLabel* sender_;
  QLabel* date_;
  QLabel* position_;
  QPlainTextEdit* text_;
  QLabel* status_;
};

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_VIEW_MAIL_NOTICE_DIALOG_H_
