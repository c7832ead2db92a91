/*
 * Holds the notice's current message and two records of new slots. One is the slots that were new
 * at the last look; the other is every new slot ever read. Each move first reads the box again
 * through Look, so positions follow a box that changes between clicks. Save and DiscardNew write
 * through the Mailbox and then update those records.
 */
#include "messages/mail_notice.h"

namespace tarvok {

std::optional<MailboxState> MailNotice::Look() {
  std::optional<MailboxState> state = box_.ReadState();
  if (state) {
    last_new_ = state->SlotsIn(kSlotNew);
    // seen_new_ only grows here, so DiscardNew also deletes a slot that was new at an earlier
    // look.
    seen_new_.insert(last_new_.begin(), last_new_.end());
  }
  return state;
}

int MailNotice::position() const {
  if (!current_) return 0;
  for (size_t i = 0; i < last_new_.size(); ++i) {
    // Positions start at 1: with new slots {3, 7, 9} and slot 7 shown, the result is 2.
    if (last_new_[i] == current_->number) return static_cast<int>(i) + 1;
  }
  return 0;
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
  for (int slot = state->PreviousNew(current_->number); slot > 0; slot = state->PreviousNew(slot)) {
    if (Show(slot)) return true;
  }
  return false;
}

MailNotice::Saved MailNotice::Save() {
  if (!current_) return Saved::kNoCurrent;
  const MailChange change = box_.Save(current_->number);
  if (change == MailChange::kFailed) return Saved::kFailed;
  // Dropped from the seen slots so that a later cancel does not delete the message just saved.
  seen_new_.erase(current_->number);
  // Whatever became of it meanwhile, the walk starts again at the first new
  // message.
  (void)ShowFirst();
  // A change that neither failed nor finished counts as no current message.
  return change == MailChange::kDone ? Saved::kSaved : Saved::kNoCurrent;
}

bool MailNotice::DiscardNew() {
  const std::vector<int> slots(seen_new_.begin(), seen_new_.end());
  if (!box_.DeleteNew(slots)) return false;
  seen_new_.clear();
  last_new_.clear();
  current_.reset();
  return true;
}

}  // namespace tarvok
