/*
 * Reaches one user's mailbox file. Each read method takes one snapshot with file_.Read and
 * interprets it through the text-only functions of mailbox_state.h. Each change passes one of
 * those functions to file_.Update as a lambda. The lambda's bool decides whether the edited text
 * is written, and a captured local carries the detailed outcome back. So a change that declines to
 * write, such as a refused delivery, still gets true from Update and keeps its own result. Only a
 * false from Update becomes kFailed or false.
 */
#include "messages/mailbox.h"

#include "users/user_settings.h"

namespace tarvok {

std::string MailboxPath(const std::string& program_directory, const std::string& name) {
  return JoinPath(JoinPath(program_directory, name), kUserSettingsFileName);
}

std::optional<MailboxState> Mailbox::ReadState(int absent_flag) const {
  std::optional<ProfileText> text = file_.Read();
  if (!text) return std::nullopt;
  return ReadMailboxState(*text, absent_flag);
}

std::optional<MailSlot> Mailbox::ReadSlot(int slot) const {
  std::optional<ProfileText> text = file_.Read();
  if (!text) return std::nullopt;
  return ReadMailSlot(*text, slot);
}

std::vector<MailSlot> Mailbox::ReadSlotsIn(int state) const {
  std::vector<MailSlot> slots;
  std::optional<ProfileText> text = file_.Read();
  if (!text) return slots;
  // The state and the slots come from the same snapshot, so each listed slot is read from the text
  // that listed it. A slot whose date, name or text is missing is left out.
  for (int slot : ReadMailboxState(*text).SlotsIn(state)) {
    if (std::optional<MailSlot> read = ReadMailSlot(*text, slot)) slots.push_back(*read);
  }
  return slots;
}

Delivery Mailbox::Deliver(const std::string& sender, const std::string& message,
                          const std::string& date) const {
  // A missing file is not edited at all; it reads as a box without a count.
  Delivery result = Delivery::kBoxFull;
  const bool written = file_.Update(
      [&](ProfileText& text) {
        result = ApplyDelivery(text, sender, message, date);
        return result == Delivery::kDelivered;
      },
      /*create=*/false);
  return written ? result : Delivery::kFailed;
}

MailChange Mailbox::Save(int slot) const {
  bool saved = false;
  // The assignment records the outcome and also tells Update to write only when the slot actually
  // changed.
  if (!file_.Update([&](ProfileText& text) { return saved = ApplySave(text, slot); }, false)) {
    return MailChange::kFailed;
  }
  return saved ? MailChange::kDone : MailChange::kRefused;
}

MailChange Mailbox::Delete(int slot) const {
  bool deleted = false;
  if (!file_.Update([&](ProfileText& text) { return deleted = ApplyDelete(text, slot); }, false)) {
    return MailChange::kFailed;
  }
  return deleted ? MailChange::kDone : MailChange::kRefused;
}

bool Mailbox::DeleteNew(const std::vector<int>& slots) const {
  return file_.Update(
      [&](ProfileText& text) {
        bool changed = false;
        for (int slot : slots) {
          if (MailInt(text, SlotKey(slot, kSlotState).c_str(), kSlotFree) != kSlotNew) continue;
          // ApplyDelete stands first so that it runs for every slot, even once changed is already
          // true.
          changed = ApplyDelete(text, slot) || changed;
        }
        return changed;
      },
      false);
}

bool Mailbox::TakeWaitingMark() const {
  bool was_waiting = false;
  const bool written = file_.Update(
      [&](ProfileText& text) {
        if (MailInt(text, kMessageFlagKey) != kMailWaiting) return false;
        text.Set(kMailSection, kMessageFlagKey, "1");
        return was_waiting = true;
      },
      false);
  return written && was_waiting;
}

bool Mailbox::MarkWaitingIfNew() const {
  return file_.Update(
      [&](ProfileText& text) {
        if (MailInt(text, kMessageFlagKey) != kMailAccepted) return false;
        // FirstNew gives -1 when no slot is new, so any value below 1 means nothing waits.
        if (ReadMailboxState(text).FirstNew() < 1) return false;
        text.Set(kMailSection, kMessageFlagKey, "2");
        return true;
      },
      false);
}

bool Mailbox::Receiving() const {
  std::optional<ProfileText> text = file_.Read();
  // A missing or unreadable file counts as receiving, and so does an absent key, which reads as
  // 32000.
  return !text || MailInt(*text, kMessageFlagKey) >= kMailAccepted;
}

bool Mailbox::SetReceiving(bool receive) const {
  return file_.Update([&](ProfileText& text) { return ApplyReceiving(text, receive); });
}

}  // namespace tarvok
