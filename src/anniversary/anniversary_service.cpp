/*
 * Validates drafts, checks month room, then drives the store's inserts, removals and category
 * rewrites, showing each refusal through the Host before returning it. Change either rewrites the
 * category in place or inserts the new version before removing the old, so a failed write leaves
 * the old record stored. Delete may ask first, and tells the removal observer only after the
 * record has left its chain.
 */
#include "anniversary/anniversary_service.h"

#include "common/format.h"
#include "common/program_sounds.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

const char kNotStored[] = "The anniversary could not be stored.";
const char kNotDeleted[] = "The anniversary could not be deleted.";

}  // namespace

AnniversaryRefusal AnniversaryRefusal::Message(int id) { return {id, std::string(String(id))}; }

AnniversaryDraft AnniversaryDraft::Of(const StoredAnniversary& anniversary) {
  return {anniversary.record.month, anniversary.record.day, anniversary.record.category,
          anniversary.text};
}

AnniversaryService::AnniversaryService(AnniversaryStore& store, Host& host)
    : store_(store), host_(host) {}

std::optional<AnniversaryRefusal> AnniversaryService::CheckDraft(const AnniversaryDraft& draft) {
  // Checked before the day, so an unset date gets the string-table message rather than our own
  // "not a day of the year" text.
  if (draft.month == 0) return AnniversaryRefusal::Message(kStrDateNotSet);
  if (!IsValidAnniversaryDay(draft.month, draft.day)) {
    return AnniversaryRefusal::Own(
        Format("%d/%d is not a day of the year.", draft.day, draft.month));
  }
  if (!IsValidCategory(draft.category)) {
    return AnniversaryRefusal::Own(
        Format("The category must be one of %d to %d.", kFirstCategory, kLastCategory));
  }
  if (draft.text.size() > kMaxAnniversaryText) {
    return AnniversaryRefusal::Own(
        Format("The text is longer than %zu characters.", kMaxAnniversaryText));
  }
  return std::nullopt;
}

AnniversaryOutcome AnniversaryService::StoreNew(const AnniversaryDraft& draft) {
  if (auto refusal = CheckDraft(draft)) return Refuse(*refusal);
  // Room is checked only once the draft is valid.
  if (!MonthHasRoom(draft.month)) return Refuse(AnniversaryRefusal::Message(kStrMonthListFull));
  WaitCursor wait(host_);
  StoredAnniversary stored;
  if (store_.Insert(draft.month, draft.day, draft.category, draft.text, &stored) != kOk) {
    return Refuse(AnniversaryRefusal::Own(kNotStored));
  }
  Sound(kSoundStored);
  return {true, stored, std::nullopt};
}

AnniversaryOutcome AnniversaryService::Change(const StoredAnniversary& old,
                                              const AnniversaryDraft& draft) {
  if (auto refusal = CheckDraft(draft)) return Refuse(*refusal);
  WaitCursor wait(host_);
  // A category change alone is written in place; any change of month, day or text takes the
  // insert-then-remove path below.
  const bool moved = draft.month != old.record.month || draft.day != old.record.day;
  if (!moved && draft.text == old.text) {
    StoredAnniversary kept = old;
    if (draft.category != old.record.category) {
      if (store_.RewriteCategory(old, draft.category) != kOk) {
        return Refuse(AnniversaryRefusal::Own(kNotStored));
      }
      kept.record.category = draft.category;
    }
    Sound(kSoundStored);
    return {true, kept, std::nullopt};
  }
  // A change within the same month skips the room check: the record is inserted first, so the
  // month briefly holds one more record, and the old one is removed right after.
  if (draft.month != old.record.month && !MonthHasRoom(draft.month)) {
    return Refuse(AnniversaryRefusal::Message(kStrMonthListFull));
  }
  // The new version first: until it is in, the old one stays as it was.
  StoredAnniversary stored;
  if (store_.Insert(draft.month, draft.day, draft.category, draft.text, &stored) != kOk) {
    return Refuse(AnniversaryRefusal::Own(kNotStored));
  }
  if (store_.Remove(old.record) != kOk) {
    (void)store_.Remove(stored.record);
    return Refuse(AnniversaryRefusal::Own(kNotStored));
  }
  Sound(kSoundStored);
  return {true, stored, std::nullopt};
}

AnniversaryOutcome AnniversaryService::Delete(const StoredAnniversary& old, bool confirm) {
  // A declined question returns a default outcome: not done and with no refusal, so no further
  // message is shown.
  if (confirm && !host_.Ask(kStrDeleteAnniversary)) return {};
  {
    WaitCursor wait(host_);
    if (store_.Remove(old.record) != kOk) return Refuse(AnniversaryRefusal::Own(kNotDeleted));
  }
  if (observer_ != nullptr) observer_->OnAnniversaryRemoved(old);
  Sound(kSoundDeleted);
  return {true, std::nullopt, std::nullopt};
}

AnniversaryOutcome AnniversaryService::Refuse(AnniversaryRefusal refusal) {
  host_.Inform(refusal.id, refusal.text);
  return {false, std::nullopt, std::move(refusal)};
}

bool AnniversaryService::MonthHasRoom(int month) {
  // Reads at most max_month_rows_ records, so a full month is detected without walking the rest of
  // its chain.
  return store_.ReadMonth(month, max_month_rows_).size() < max_month_rows_;
}

void AnniversaryService::Sound(int n) {
  if (sound_on_) host_.PlaySound(n);
}

}  // namespace tarvok
