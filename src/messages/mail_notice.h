// The notice of new messages ("Message just received"): it walks over the
// new slots of the own mailbox, saves them one by one, and discards the rest
// when it is cancelled. The dialog draws what this holds and forwards its
// buttons here.
#ifndef TARVOK_MESSAGES_MAIL_NOTICE_H_
#define TARVOK_MESSAGES_MAIL_NOTICE_H_

#include <optional>
#include <set>
#include <vector>

#include "messages/mailbox.h"

namespace tarvok {

class MailNotice {
 public:
  explicit MailNotice(const Mailbox& box) : box_(box) {}

  // Shows the first new message (the lowest new slot). False when none can
  // be read: the notice closes.
  [[nodiscard]] bool ShowFirst();

  // The next or the previous new message. False (the current one stays) at
  // either end: 1160 "last" or 1161 "first" with a beep.
  [[nodiscard]] bool ShowNext();
  [[nodiscard]] bool ShowPrevious();

  enum class Saved { kSaved, kNoCurrent, kFailed };
  // Saves the current message (1162 and sound 1 in the dialog); then the
  // first new message is shown again, unless none is left.
  [[nodiscard]] Saved Save();

  // Cancel: the new messages the notice has read are deleted. One that
  // arrives after its last look stays new for the next check. False when
  // the box could not be written (the messages stay).
  [[nodiscard]] bool DiscardNew();

  // The message shown; null when none.
  [[nodiscard]] const MailSlot* current() const { return current_ ? &*current_ : nullptr; }
  // How many new messages the notice saw last, and which of them (from 1) is
  // shown; 0 when it is none of them.
  [[nodiscard]] int new_count() const { return static_cast<int>(last_new_.size()); }
  [[nodiscard]] int position() const;

 private:
  // Reads the box and remembers its new slots; nullopt when unreadable.
  std::optional<MailboxState> Look();
  bool Show(int slot);

  const Mailbox& box_;
  std::optional<MailSlot> current_;
  std::set<int> seen_new_;
  std::vector<int> last_new_;  // the new slots at the last look
};

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MAIL_NOTICE_H_
