// The decision of one tick of the periodic check (timer 2129), taken on the
// mailbox as read at that moment: what the frame must do.
#ifndef TARVOK_MESSAGES_MAIL_CHECK_H_
#define TARVOK_MESSAGES_MAIL_CHECK_H_

#include "messages/mailbox_state.h"

namespace tarvok {

enum class MailCheckAction {
  kNothing,     // messages refused, no mailbox, or nothing new
  kWarnFull,    // show 1158 (once a run); the tick ends there
  kOpenNotice,  // a new message waits: close the other mail dialogs, open the notice
  kTellNotice,  // a new message waits and the notice is open: tell it
};

// `box` is read with `message` absent as 10000. In every case but kNothing
// and kWarnFull the caller turns the mark `message` = 2 back to 1.
[[nodiscard]] MailCheckAction DecideMailCheck(const MailboxState& box, bool full_warning_shown,
                                              bool notice_open);

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MAIL_CHECK_H_
