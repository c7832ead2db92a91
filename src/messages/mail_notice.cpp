#include "messages/mail_notice.h"

#include <vector>

namespace tarvok {

std::optional<MailboxState> MailNotice::Look() {
  std::optional<MailboxState> state = box_.ReadState();
  if (state) {
    for (int slot : state->SlotsIn(kSlotNew)) seen_new_.insert(slot);
  }
  return state;
}

bool MailNotice::Show(int slot) {
  if (slot < 1) return false;
  std::optional<MailSlot> read = box_.ReadSlot(slot);
  if (!read) return false;
  current_ = std::move(read);
  return true;
}

bool MailNotice::ShowFirst() {
  current_.reset();
  std::optional<MailboxState> state = Look();
  if (!state) return false;
  // A new slot that cannot be read is passed over for the next one.
  for (int slot = state->FirstNew(); slot > 0; slot = state->NextNew(slot)) {
    if (Show(slot)) return true;
  }
  return false;
}

bool MailNotice::ShowNext() {
  std::optional<MailboxState> state = Look();
  if (!state || !current_) return false;
  for (int slot = state->NextNew(current_->number); slot > 0; slot = state->NextNew(slot)) {
    if (Show(slot)) return true;
  }
  return false;
}

bool MailNotice::ShowPrevious() {
  std::optional<MailboxState> state = Look();
  if (!state || !current_) return false;
  for (int slot = state->PreviousNew(current_->number); slot > 0;
       slot = state->PreviousNew(slot)) {
    if (Show(slot)) return true;
  }
  return false;
}

MailNotice::Saved MailNotice::Save() {
  if (!current_) return Saved::kNoCurrent;
  const MailChange change = box_.Save(current_->number);
  if (change == MailChange::kFailed) return Saved::kFailed;
  seen_new_.erase(current_->number);
  // Whatever became of it meanwhile, the walk starts again at the first new
  // message.
  (void)ShowFirst();
  return change == MailChange::kDone ? Saved::kSaved : Saved::kNoCurrent;
}

bool MailNotice::DiscardNew() {
  const std::vector<int> slots(seen_new_.begin(), seen_new_.end());
  if (!box_.DeleteNew(slots)) return false;
  seen_new_.clear();
  current_.reset();
  return true;
}

}  // namespace tarvok
