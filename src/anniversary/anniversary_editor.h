// AnniversaryEditor: the editor of the Anniversary view - what it holds and
// what its controls do - without drawing anything, so the view and the batch
// interface follow the same rules.
//
// It holds the draft (date, category, text), the selected anniversary (none
// for a new one), whether the text was changed, and whether OK and Delete are
// enabled. The rules:
// - Reset: no date ("Date" on the label), empty text, nothing selected,
//   category 1001, OK and Delete disabled.
// - Selecting an anniversary loads it; Delete is enabled, OK disabled until
//   something changes.
// - Changing the text, choosing a date or a category enables OK.
// - Taking a suggestion makes the editor a new anniversary with its name and
//   date, category 1001, OK enabled and Delete disabled.
// - OK while disabled and Delete while disabled only beep. OK without a date
//   is refused with 1010. A done OK or Delete resets the editor.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_EDITOR_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_EDITOR_H_

#include <optional>
#include <string>

#include "anniversary/anniversary_service.h"
#include "anniversary/anniversary_store.h"
#include "anniversary/anniversary_suggestions.h"
#include "common/host.h"
#include "platform/national_settings.h"

namespace tarvok {

class AnniversaryEditor {
 public:
  AnniversaryEditor(AnniversaryService& service, Host& host);

  void Reset();
  void Select(const StoredAnniversary& anniversary);
  void SetText(std::string text);
  void SetDate(int month, int day);
  void SetCategory(int category);
  void TakeSuggestion(const AnniversarySuggestion& suggestion);

  // OK: stores the new anniversary or changes the selected one.
  AnniversaryOutcome Ok();
  // Delete of the selected anniversary, confirmed with 1133 when `confirm`.
  AnniversaryOutcome Delete(bool confirm);

  const AnniversaryDraft& draft() const { return draft_; }
  bool has_date() const { return draft_.month != 0; }
  const std::optional<StoredAnniversary>& selected() const { return selected_; }
  bool ok_enabled() const { return ok_enabled_; }
  bool delete_enabled() const { return delete_enabled_; }
  bool text_changed() const { return text_changed_; }

  // The date label: string 2043 "Date" without a date, else the day and the
  // month's name in the user's order ("25 December").
  std::string DateLabel(DateOrder order) const;

 private:
  AnniversaryService& service_;
  Host& host_;
  AnniversaryDraft draft_;
  std::optional<StoredAnniversary> selected_;
  bool ok_enabled_ = false;
  bool delete_enabled_ = false;
  bool text_changed_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_EDITOR_H_
