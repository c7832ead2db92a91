// The mailbox: section "mail" of a user's user.mli. Other users' copies of the
// program write into it when they send; the owner's copy reads it once a
// minute and saves or deletes what arrived.
//
//   KEY            VALUE
//   message        0: refuses messages; 1: accepts, nothing new; 2: accepts
//                  and a new message is waiting
//   num_message    messages held, new and saved; above 100 the box is full
//   last_message   highest slot that may be in use (0: none)
//   <n>_date       (slot n, from 1) when it was sent: "%d-%d-%d/%s", day and
//                  month as two digits, the year, the 24-hour time "HH:MM"
//   <n>_name       the sender's user name, at most 8 bytes
//   <n>_text       the text, at most 199 bytes
//   <n>_state      2: new; 1: saved; 0 or absent: free
//
// A delivery writes its keys in the order date, name, text, message, state,
// num_message, so a reader that meets a slot's state finds its texts above.
// Integer keys read with a default that marks them absent (32000; 10000 for
// `message` in the periodic check).
//
// Key names and values are stored in files and read by other copies of the
// program: do not change them.
#ifndef TARVOK_MESSAGES_MAILBOX_LAYOUT_H_
#define TARVOK_MESSAGES_MAILBOX_LAYOUT_H_

#include <string>

namespace tarvok {

inline constexpr char kMailSection[] = "mail";
inline constexpr char kMessageFlagKey[] = "message";
inline constexpr char kMessageCountKey[] = "num_message";
inline constexpr char kLastSlotKey[] = "last_message";

// The four keys of a slot, by the part after "<n>_".
inline constexpr char kSlotDate[] = "date";
inline constexpr char kSlotName[] = "name";
inline constexpr char kSlotText[] = "text";
inline constexpr char kSlotState[] = "state";

// Values of `message`.
inline constexpr int kMailRefused = 0;
inline constexpr int kMailAccepted = 1;
inline constexpr int kMailWaiting = 2;

// Values of a slot's state.
inline constexpr int kSlotFree = 0;
inline constexpr int kSlotSaved = 1;
inline constexpr int kSlotNew = 2;

// What an absent integer key reads as.
inline constexpr int kAbsentKey = 32000;
inline constexpr int kAbsentFlagInCheck = 10000;

// A count above this means the box is full: with a box that starts empty the
// 101st message is the last one taken.
inline constexpr int kMaxHeldMessages = 100;

// The stored texts, in bytes without the terminating NUL of their buffers.
inline constexpr int kMaxMailDateBytes = 29;
inline constexpr int kMaxMailNameBytes = 8;
inline constexpr int kMaxMailTextBytes = 199;

// "<n>_<part>".
[[nodiscard]] std::string SlotKey(int slot, const char* part);

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MAILBOX_LAYOUT_H_
