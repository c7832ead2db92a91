#include "messages/mail_check.h"

namespace tarvok {

MailCheckAction DecideMailCheck(const MailboxState& box, bool full_warning_shown,
                                bool notice_open) {
  // 1. Messages refused, or no mailbox at all.
  if (box.flag == kMailRefused || box.flag == kAbsentFlagInCheck) return MailCheckAction::kNothing;
  // 2. A full box is told once a run; the next tick goes on normally.
  if (!full_warning_shown && box.count > kMaxHeldMessages) return MailCheckAction::kWarnFull;
  // 3. Something new.
  if (box.flag != kMailWaiting) return MailCheckAction::kNothing;
  return notice_open ? MailCheckAction::kTellNotice : MailCheckAction::kOpenNotice;
}

}  // namespace tarvok
