/*
 * Keeps the editor's draft and button states over an AnniversaryService. Setters change only the
 * draft and flags; Ok and Delete pass the draft or the selection to the service and reset the
 * editor only when the service reports it done, so a refused action leaves the draft for the user
 * to correct.
 */
#include "anniversary/anniversary_editor.h"

#include "common/string_ids.h"
#include "common/string_table.h"
#include "dates/date_text.h"

namespace tarvok {

AnniversaryEditor::AnniversaryEditor(AnniversaryService& service, Host& host)
    : service_(service), host_(host) {
  Reset();
}

void AnniversaryEditor::Reset() {
  draft_ = AnniversaryDraft{};
  selected_.reset();
  ok_enabled_ = false;
  delete_enabled_ = false;
  text_changed_ = false;
}

void AnniversaryEditor::Select(const StoredAnniversary& anniversary) {
  // The draft is loaded from the stored anniversary, and OK stays disabled until a setter changes
  // it.
  draft_ = AnniversaryDraft::Of(anniversary);
  selected_ = anniversary;
  ok_enabled_ = false;
  delete_enabled_ = true;
  text_changed_ = false;
}

void AnniversaryEditor::SetText(std::string text) {
  draft_.text = std::move(text);
  text_changed_ = true;
  ok_enabled_ = true;
}

void AnniversaryEditor::SetDate(int month, int day) {
  draft_.month = month;
  draft_.day = day;
  // Choosing a date enables OK but leaves text_changed_ as it was.
  ok_enabled_ = true;
}

void AnniversaryEditor::SetCategory(int category) {
  draft_.category = category;
  ok_enabled_ = true;
}

void AnniversaryEditor::TakeSuggestion(const AnniversarySuggestion& suggestion) {
  // Reset drops any selection first, so the following OK stores a new anniversary instead of
  // changing the selected one.
  Reset();
  draft_.text = suggestion.name;
  draft_.month = suggestion.month;
  draft_.day = suggestion.day;
  ok_enabled_ = true;
}

AnniversaryOutcome AnniversaryEditor::Ok() {
  if (!ok_enabled_) {
    host_.Beep();
    return {};
  }
  // Refusals such as a missing date come from the service, not from this check.
  AnniversaryOutcome outcome =
      selected_ ? service_.Change(*selected_, draft_) : service_.StoreNew(draft_);
  if (outcome.done) Reset();
  return outcome;
}

AnniversaryOutcome AnniversaryEditor::Delete(bool confirm) {
  // Both the flag and a selection are needed before the service is called.
  if (!delete_enabled_ || !selected_) {
    host_.Beep();
    return {};
  }
  AnniversaryOutcome outcome = service_.Delete(*selected_, confirm);
  if (outcome.done) Reset();
  return outcome;
}

std::string AnniversaryEditor::DateLabel(DateOrder order) const {
  // has_date() tests month != 0, so a reset draft shows the plain label.
  if (!has_date()) return std::string(String(kStrDateLabel));
  return DayMonthNameText(order, draft_.day, draft_.month);
}

}  // namespace tarvok
