// What a mailbox holds, read from the text of user.mli at one moment, and the
// changes of a delivery, a save and a delete made on that text. The Mailbox
// (mailbox.h) applies them under the file's lock; everything here works on
// text only.
#ifndef TARVOK_MESSAGES_MAILBOX_STATE_H_
#define TARVOK_MESSAGES_MAILBOX_STATE_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "messages/mailbox_layout.h"
#include "platform/profile_text.h"

namespace tarvok {

// One slot as the program reads it: its state and its three texts, each cut
// to what its fixed buffer holds.
struct MailSlot {
  int number = 0;
  int state = 0;
  std::string date;
  std::string name;
  std::string text;
};

struct MailboxState {
  int flag = 0;       // `message`
  int count = 0;      // `num_message`
  int last_slot = 0;  // `last_message`
  // Every slot from 1 to last_slot that is in use (its state neither 0 nor
  // absent), with its state.
  std::map<int, int> used;

  [[nodiscard]] std::vector<int> SlotsIn(int state) const;
  // The lowest new slot; -1 when none.
  [[nodiscard]] int FirstNew() const;
  // The next new slot after `slot`, the previous one before it; -1 when none.
  [[nodiscard]] int NextNew(int slot) const;
  [[nodiscard]] int PreviousNew(int slot) const;
};

// An integer key of the "mail" section, or `absent` when it is not there.
[[nodiscard]] int MailInt(const ProfileText& text, const char* key, int absent = kAbsentKey);

// The box with every absent integer read as `absent_flag` for `message` and
// the absent marker for the rest.
[[nodiscard]] MailboxState ReadMailboxState(const ProfileText& text, int absent_flag = kAbsentKey);

// Slot `slot`; nullopt when its state is 0 or absent or one of its texts is
// missing.
[[nodiscard]] std::optional<MailSlot> ReadMailSlot(const ProfileText& text, int slot);

// Why a delivery was not made.
enum class Delivery {
  kDelivered,
  kRefused,     // the recipient does not accept messages (1153)
  kBoxFull,     // more than 100 held, or no count at all (1157)
  kWrongCount,  // the count reads -1 (1156)
  kFailed,      // the box could not be read or written (nothing changed)
};

// A delivery on the recipient's text: the checks, the first free slot (or a
// new one at the end), the slot's keys in their order, `message` = 2, the
// slot's state and the count. The texts are cut to their buffers, and line
// breaks become blanks (a line break would end the key in the file).
[[nodiscard]] Delivery ApplyDelivery(ProfileText& text, const std::string& sender,
                                     const std::string& message, const std::string& date);

// Moves a new slot to saved; false when the slot is not new.
[[nodiscard]] bool ApplySave(ProfileText& text, int slot);

// Deletes a slot in use: lowers `last_message` when it was the highest,
// removes its four keys and counts one message less. False (nothing changed)
// when the slot is not in use.
[[nodiscard]] bool ApplyDelete(ProfileText& text, int slot);

// The options' OK: rejecting writes `message` = 0; receiving after a
// rejection writes 1, or 2 when a new message waits. True when it changed
// the text.
[[nodiscard]] bool ApplyReceiving(ProfileText& text, bool receive);

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MAILBOX_STATE_H_
