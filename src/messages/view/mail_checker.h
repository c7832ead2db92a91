// The new-message check of a running organizer: frame timer 2129, every
// minute (every second while the notice is open), and the notice it opens.
// It lives as a child of the frame from the start hook on, and stops when the
// frame closes, before the user's data does.
#ifndef TARVOK_MESSAGES_VIEW_MAIL_CHECKER_H_
#define TARVOK_MESSAGES_VIEW_MAIL_CHECKER_H_

#include <QObject>
#include <QPointer>

#include "messages/view/mail_notice_dialog.h"
#include "shell/view/view_registry.h"

class QTimer;

namespace tarvok {

class MessagesService;

class MailChecker : public QObject {
  Q_OBJECT

 public:
  // Parented to context.window (the frame).
  MailChecker(const ViewContext& context, MessagesService& service);

  // (Re)arms timer 2129 with `period_ms`; when it cannot be armed, question
  // 1103 is asked and it is tried again while the answer is Yes.
  void Start(int period_ms);
  // Stops the check and closes the notice, leaving its messages new.
  void Stop();
  // One tick: the check, and the notice opened or told.
  void Tick();

  QTimer* timer() const { return timer_; }
  MailNoticeDialog* notice() const { return notice_; }

 private:
  void OpenNotice();
  void NoticeClosed();
  // The message commands are unavailable while the notice is open.
  void HoldMessageCommands(bool held);
  // Saved Messages, Show complete Message and Message Options give way to
  // the notice.
  void CloseMailDialogs();

  ViewContext context_;
  MessagesService& service_;
  QTimer* timer_;
  int period_ms_ = 0;
  QPointer<MailNoticeDialog> notice_;
  bool stopped_ = false;
};

// The check running in `window`, or null.
[[nodiscard]] MailChecker* FindMailChecker(QWidget* window);

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_VIEW_MAIL_CHECKER_H_
