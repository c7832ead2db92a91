/*
 * Runs a frame's periodic new-mail check. Each timer tick stops the timer, asks the service for a
 * decision, then opens or tells the notice, and re-arms the timer unless the check was stopped or
 * this object destroyed. While a notice is open, the period is the short notice interval and the
 * message commands are held. The frame closing stops the check for good.
 */
#include "messages/view/mail_checker.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "messages/messages_service.h"
#include "messages/view/mail_notice_dialog.h"
#include "messages/view/messages_view_ids.h"
#include "shell/view/frame_commands.h"
#include "shell/view/frame_window.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

constexpr char kCheckerName[] = "mail_check";

}  // namespace

MailChecker::MailChecker(const ViewContext& context, MessagesService& service)
    : QObject(context.window), context_(context), service_(service) {
  // FindMailChecker looks for this object name among the frame's direct children.
  setObjectName(kCheckerName);
  timer_ = new QTimer(this);
  timer_->setObjectName(ControlName(kMailCheckTimer));
  connect(timer_, &QTimer::timeout, this, &MailChecker::Tick);
  if (auto* frame = qobject_cast<FrameWindow*>(context.window)) {
    connect(frame, &FrameWindow::Closing, this, &MailChecker::Stop);
  }
}

MailChecker* FindMailChecker(QWidget* window) {
  return window == nullptr
             ? nullptr
             : window->findChild<MailChecker*>(kCheckerName, Qt::FindDirectChildrenOnly);
}

void MailChecker::Start(int period_ms) {
  if (stopped_) return;
  period_ms_ = period_ms;
  // The timer is tried again as long as the host's question is answered yes; a no leaves the check
  // unarmed.
  for (;;) {
    timer_->start(period_ms_);
    if (timer_->isActive() || !context_.host.Ask(kStrTimerFailed)) return;
  }
}

void MailChecker::Stop() {
  stopped_ = true;
  timer_->stop();
  if (notice_) notice_->CloseKeepingNew();
}

void MailChecker::Tick() {
  // Stopped while its work runs: a message box of the check must not let the
  // next tick in.
  timer_->stop();
  // The service may show messages while it works; the guarded pointer becomes null if this object
  // is destroyed during that time.
  QPointer<MailChecker> self(this);
  if (context_.workspace != nullptr) {
    service_.set_sound_on(context_.workspace->settings().SoundOn());
  }
  switch (service_.CheckMail(notice_ != nullptr)) {
    case MailCheckAction::kOpenNotice:
      if (self && !stopped_) OpenNotice();
      break;
    case MailCheckAction::kTellNotice:
      if (self && !stopped_ && notice_) notice_->NewMailArrived();
      break;
    case MailCheckAction::kNothing:
    case MailCheckAction::kWarnFull:
      break;
  }
  // The timer is re-armed with period_ms_, which OpenNotice may have just shortened.
  if (!self || stopped_) return;
  Start(period_ms_);
}

void MailChecker::OpenNotice() {
  CloseMailDialogs();
  auto* notice = new MailNoticeDialog(service_, context_.host, context_.window);
  if (!notice->Start()) {
    delete notice;
    return;
  }
  notice_ = notice;
  HoldMessageCommands(true);
  connect(notice, &QDialog::finished, this, &MailChecker::NoticeClosed);
  notice->show();
  notice->raise();
  notice->activateWindow();
  // Set after the notice opens, so the Start at the end of Tick uses the short period.
  period_ms_ = kMailCheckNoticeMs;
}

void MailChecker::NoticeClosed() {
  notice_ = nullptr;
  HoldMessageCommands(false);
  // Back to the normal period, unless the frame has closed.
  if (!stopped_) Start(kMailCheckMs);
}

void MailChecker::HoldMessageCommands(bool held) {
  if (auto* frame = qobject_cast<FrameWindow*>(context_.window)) {
    frame->HoldCommand(kCmdSavedMessages, held);
    frame->HoldCommand(kCmdMessageOptions, held);
  }
}

void MailChecker::CloseMailDialogs() {
  if (context_.window == nullptr) return;
  // The innermost first: Show complete Message opens over Saved Messages.
  for (const char* name : {"DLG_MAILSHWITEM", "DLG_MAILPREVIEW", "DLG_MAILOPTIONS"}) {
    for (QDialog* dialog : context_.window->findChildren<QDialog*>(name)) {
      // reject closes each visible dialog the way a Cancel would.
      if (dialog->isVisible()) dialog->reject();
    }
  }
}

}  // namespace tarvok
