#include "messages/mailbox_state.h"

#include <algorithm>
#include <cctype>

#include "common/coding.h"
#include "common/format.h"
#include "platform/profile_file.h"

namespace tarvok {
namespace {

// The slot a "<n>_state" key names, or 0 when it names none. Only the
// spelling that SlotKey writes counts, so "01_state" and "1_State " are not
// slots of their own.
int SlotOfStateKey(const std::string& key) {
  const std::string suffix = std::string("_") + kSlotState;
  if (key.size() <= suffix.size() || key.size() > suffix.size() + 9) return 0;
  const size_t digits = key.size() - suffix.size();
  if (key.compare(digits, suffix.size(), suffix) != 0) return 0;
  if (key[0] == '0') return 0;
  int slot = 0;
  for (size_t i = 0; i < digits; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(key[i]))) return 0;
    slot = slot * 10 + (key[i] - '0');
  }
  return slot;
}

// A text as its buffer of `max_bytes` + 1 holds it, on one line.
std::string OneLine(const std::string& text, int max_bytes) {
  std::string line(Utf8Prefix(text, static_cast<size_t>(max_bytes)));
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

void SetInt(ProfileText& text, const char* key, int value) {
  text.Set(kMailSection, key, Format("%d", value));
}

}  // namespace

std::vector<int> MailboxState::SlotsIn(int state) const {
  std::vector<int> slots;
  for (const auto& [slot, slot_state] : used) {
    if (slot_state == state) slots.push_back(slot);
  }
  return slots;
}

int MailboxState::FirstNew() const { return NextNew(0); }

int MailboxState::NextNew(int slot) const {
  for (auto it = used.upper_bound(slot); it != used.end(); ++it) {
    if (it->second == kSlotNew) return it->first;
  }
  return -1;
}

int MailboxState::PreviousNew(int slot) const {
  for (auto it = std::make_reverse_iterator(used.lower_bound(slot)); it != used.rend(); ++it) {
    if (it->second == kSlotNew) return it->first;
  }
  return -1;
}

int MailInt(const ProfileText& text, const char* key, int absent) {
  std::optional<std::string> value = text.Get(kMailSection, key);
  return value ? ParseProfileInt(*value) : absent;
}

MailboxState ReadMailboxState(const ProfileText& text, int absent_flag) {
  MailboxState state;
  state.flag = MailInt(text, kMessageFlagKey, absent_flag);
  state.count = MailInt(text, kMessageCountKey);
  state.last_slot = MailInt(text, kLastSlotKey);
  // The slots come from the keys that are there, not from a walk up to
  // last_message, which a damaged file may set to anything.
  for (const std::string& key : text.Keys(kMailSection)) {
    const int slot = SlotOfStateKey(key);
    if (slot < 1 || slot > state.last_slot) continue;
    const int slot_state = MailInt(text, SlotKey(slot, kSlotState).c_str(), kSlotFree);
    if (slot_state != kSlotFree) state.used[slot] = slot_state;
  }
  return state;
}

std::optional<MailSlot> ReadMailSlot(const ProfileText& text, int slot) {
  MailSlot read;
  read.number = slot;
  read.state = MailInt(text, SlotKey(slot, kSlotState).c_str(), kSlotFree);
  if (read.state == kSlotFree) return std::nullopt;
  std::optional<std::string> date = text.Get(kMailSection, SlotKey(slot, kSlotDate));
  std::optional<std::string> name = text.Get(kMailSection, SlotKey(slot, kSlotName));
  std::optional<std::string> body = text.Get(kMailSection, SlotKey(slot, kSlotText));
  if (!date || !name || !body) return std::nullopt;
  read.date = std::string(Utf8Prefix(*date, kMaxMailDateBytes));
  read.name = std::string(Utf8Prefix(*name, kMaxMailNameBytes));
  read.text = std::string(Utf8Prefix(*body, kMaxMailTextBytes));
  return read;
}

Delivery ApplyDelivery(ProfileText& text, const std::string& sender, const std::string& message,
                       const std::string& date) {
  // 1. Does the recipient take messages at all?
  if (MailInt(text, kMessageFlagKey) == kMailRefused) return Delivery::kRefused;
  // 2. Is there room?
  const int count = MailInt(text, kMessageCountKey);
  if (count == -1) return Delivery::kWrongCount;
  if (count > kMaxHeldMessages) return Delivery::kBoxFull;
  // 3. The first free slot up to last_message, else one past it. A negative
  // last_message (a damaged file) counts as none, so no slot below 1 is
  // ever written.
  const MailboxState box = ReadMailboxState(text);
  const int last = std::max(box.last_slot, 0);
  int slot = 1;
  while (slot <= last && box.used.count(slot) != 0) ++slot;
  if (slot > last) SetInt(text, kLastSlotKey, slot);
  // 4. The texts first, the state last: a reader that finds the state finds
  // the rest of the slot above it.
  text.Set(kMailSection, SlotKey(slot, kSlotDate), OneLine(date, kMaxMailDateBytes));
  text.Set(kMailSection, SlotKey(slot, kSlotName), OneLine(sender, kMaxMailNameBytes));
  text.Set(kMailSection, SlotKey(slot, kSlotText), OneLine(message, kMaxMailTextBytes));
  SetInt(text, kMessageFlagKey, kMailWaiting);
  SetInt(text, SlotKey(slot, kSlotState).c_str(), kSlotNew);
  // 5. One more held.
  SetInt(text, kMessageCountKey, count + 1);
  return Delivery::kDelivered;
}

bool ApplySave(ProfileText& text, int slot) {
  const std::string key = SlotKey(slot, kSlotState);
  if (MailInt(text, key.c_str(), kSlotFree) != kSlotNew) return false;
  SetInt(text, key.c_str(), kSlotSaved);
  return true;
}

bool ApplyDelete(ProfileText& text, int slot) {
  if (slot < 1 || MailInt(text, SlotKey(slot, kSlotState).c_str(), kSlotFree) == kSlotFree) {
    return false;
  }
  const MailboxState box = ReadMailboxState(text);
  if (slot == box.last_slot) {
    auto below = box.used.lower_bound(slot);
    SetInt(text, kLastSlotKey, below == box.used.begin() ? 0 : std::prev(below)->first);
  }
  for (const char* part : {kSlotDate, kSlotName, kSlotText, kSlotState}) {
    (void)text.DeleteKey(kMailSection, SlotKey(slot, part));
  }
  // A count past the limit counts as one past it; -1 is left as it is.
  if (box.count != -1)
    SetInt(text, kMessageCountKey, std::min(box.count, kMaxHeldMessages + 1) - 1);
  return true;
}

bool ApplyReceiving(ProfileText& text, bool receive) {
  const int flag = MailInt(text, kMessageFlagKey);
  if (!receive) {
    SetInt(text, kMessageFlagKey, kMailRefused);
    return true;
  }
  if (flag != kMailRefused) return false;
  // A message that came before the rejection is shown by the next check.
  SetInt(text, kMessageFlagKey,
         ReadMailboxState(text).FirstNew() > 0 ? kMailWaiting : kMailAccepted);
  return true;
}

}  // namespace tarvok
