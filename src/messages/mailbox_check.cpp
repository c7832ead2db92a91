/*
 * Reads a mailbox text without changing it and lists problems in a fixed order. The bad message
 * flag comes first. Then, slot by slot in slot order, it lists slots above last_message, slots
 * with an odd state and slots missing texts. Last comes a count that differs from the slots in
 * use.
 */
#include "messages/mailbox_check.h"

#include "common/format.h"
#include "messages/mailbox_state.h"

namespace tarvok {

std::vector<std::string> CheckMailbox(const ProfileText& text) {
  std::vector<std::string> problems;
  if (!text.HasSection(kMailSection)) return problems;  // a box never used
  const int flag = MailInt(text, kMessageFlagKey);
  if (flag != kAbsentKey && (flag < kMailRefused || flag > kMailWaiting)) {
    problems.push_back(Format("user.mli: message is %d, not 0, 1 or 2", flag));
  }
  // Every slot that has a state, wherever it lies.
  ProfileText all(text.ToString());
  // ReadMailboxState skips slots above last_slot. A state key has at most nine digits, so on this
  // copy 1 << 30 (1,073,741,824) lets every slot through.
  all.Set(kMailSection, kLastSlotKey, Format("%d", 1 << 30));
  const MailboxState every = ReadMailboxState(all);
  const MailboxState box = ReadMailboxState(text);
  for (const auto& [slot, state] : every.used) {
    if (slot > box.last_slot) {
      problems.push_back(
          Format("user.mli: slot %d is in use above last_message %d", slot, box.last_slot));
    }
    if (state != kSlotNew && state != kSlotSaved) {
      problems.push_back(Format("user.mli: slot %d has the state %d", slot, state));
    }
    if (!ReadMailSlot(text, slot)) {
      problems.push_back(Format("user.mli: slot %d lacks its date, name or text", slot));
    }
  }
  const int in_use = static_cast<int>(every.used.size());
  // An absent count is not reported.
  if (box.count != kAbsentKey && box.count != in_use) {
    problems.push_back(
        Format("user.mli: num_message is %d, but %d slots are in use", box.count, in_use));
  }
  return problems;
}

}  // namespace tarvok
