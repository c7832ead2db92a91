/*
 * Keeps the day page editor's state and carries out its controls, without drawing anything.
 * ShowDay and Turn load the shown day into the list and reset the editor. SelectRow fills the
 * draft from the store. The setters change the draft and turn OK on through EnableOkWithText. Ok
 * and Delete build an EditContext, ask the scope of a series when needed, and call the service. A
 * done edit goes through AfterEdit, which reloads the day and resets the editor. The draft,
 * selected_ and the flags are shared by all of these, and every path that ends an edit passes
 * through Reset.
 */
#include "calendar/appointment_editor.h"

#include <utility>

#include "calendar/appointment_text.h"
#include "common/string_ids.h"
#include "users/user_settings.h"

namespace tarvok {

AppointmentEditor::AppointmentEditor(const Parts& parts)
    : service_(parts.service),
      store_(parts.store),
      options_(parts.options),
      list_(parts.list),
      host_(parts.host),
      scopes_(parts.scopes),
      settings_(parts.settings),
      clock_(parts.clock) {
  // The start-time list is built before any Reset runs, because Reset only picks entry 0 when the
  // list is not empty.
  RebuildStartTimes();
}

void AppointmentEditor::ShowDay(const Date& date) {
  // Either branch is followed by Reset, so the selection and the draft never survive a change of
  // day or a reload.
  if (date == list_.date()) {
    list_.Reload(store_);
  } else {
    list_.Load(store_, date);
  }
  // A day whose walk ends at damage shows what could be read; the user is
  // told once a run, not at every page.
  if (store_.walk_hit_damage() && !damage_told_) {
    // The flag is set before the message is shown and is never cleared here, so later damaged days
    // stay silent.
    damage_told_ = true;
    host_.Inform(kStrListEndsAtDamage);
  }
  Reset();
}

void AppointmentEditor::RebuildStartTimes() {
  start_times_ = StartTimeList(options_.ReadWorkingHours(), clock_);
}

void AppointmentEditor::Reset() {
  list_.ClearSelection();
  selected_.reset();
  draft_ = AppointmentDraft{};
  // With working hours starting at 7, start and end both become 7:00, as the fixture expects.
  draft_.start = draft_.end = From24Hour(options_.ReadWorkingHours().from, 0);
  is_new_ = true;
  ok_enabled_ = false;
  delete_enabled_ = false;
  recurring_on_ = false;
  alarm_on_ = false;
  call_on_ = false;
  // -1 when the working hours give no entries, so start_index_ never points past the list.
  start_index_ = start_times_.empty() ? -1 : 0;
}

bool AppointmentEditor::SelectRow(int row) {
  // The list refuses the row before any editor state changes, so a blank row leaves the draft as
  // it was.
  if (!list_.Select(row)) return false;
  // The row keeps only the first 99 bytes of the text; the editor gets the
  // whole text, or a change would cut it.
  std::optional<StoredAppointment> appointment = store_.FindAt(list_.date(), list_.row(row).start);
  // When the store has nothing at that date and time, the row's own copy is used, and its text may
  // then be cut short.
  if (!appointment) appointment = list_.Appointment(row);
  selected_ = appointment;
  draft_ = AppointmentDraft::Of(*appointment);
  is_new_ = false;
  ok_enabled_ = false;
  delete_enabled_ = true;
  alarm_on_ = appointment->record.has_alarm();
  recurring_on_ = appointment->record.recurring();
  call_on_ = IsCallText(appointment->text);
  // The start time is mapped back to its list entry. For 11:30 with hours from 7:00 this gives
  // (11-7)*12+30/5 = 54.
  start_index_ = StartTimeIndex(start_times_, draft_.start);
  return true;
}

bool AppointmentEditor::MoveSelection(int step) {
  if (list_.count() == 0) return false;
  int row = list_.selected();
  if (row < 0) {
    // With nothing selected, the step only picks the direction: 1 takes the first visible row, and
    // -1 takes the last visible row.
    row = step > 0 ? list_.first_visible() : list_.last_visible();
  } else {
    row += step;
  }
  // Stepping past either end returns false and leaves the current selection alone.
  if (row < 0 || row >= list_.count()) return false;
  // The list scrolls only when the new row lies outside the visible rows.
  if (row < list_.first_visible() || row > list_.last_visible()) list_.ScrollToRow(row);
  return SelectRow(row);
}

DayAppointmentList::Turn AppointmentEditor::Turn(bool forward) {
  const DayAppointmentList::Turn turn =
      forward ? list_.TurnForward(store_) : list_.TurnBack(store_);
  // Only a turn to another day resets the editor; the other kinds of turn keep the selection and
  // the draft.
  if (turn == DayAppointmentList::Turn::kDay) Reset();
  return turn;
}

bool AppointmentEditor::ChooseStartTime(int index) {
  // Both -1 and size() are refused here, and start_index_ keeps its old value.
  if (index < 0 || index >= static_cast<int>(start_times_.size())) return false;
  start_index_ = index;
  SetStart(start_times_[index].time);
  return true;
}

void AppointmentEditor::SetStart(const TimeOfDay& start) {
  draft_.start = draft_.end = start;
  EnableOkWithText();
}

void AppointmentEditor::TypeStartTime(const TimeOfDay& start) {
  start_index_ = -1;
  // The scan runs to the end, so the last matching entry wins, and start_index_ stays -1 when
  // nothing matches.
  for (size_t i = 0; i < start_times_.size(); ++i) {
    if (start_times_[i].time == start) start_index_ = static_cast<int>(i);
  }
  SetStart(start);
}

void AppointmentEditor::SetEnd(const TimeOfDay& end) {
  draft_.end = end;
  EnableOkWithText();
}

void AppointmentEditor::SetText(std::string text) {
  draft_.text = std::move(text);
  // Unlike EnableOkWithText, this can also turn OK off, so emptying the text disables OK while the
  // other setters never do.
  ok_enabled_ = !draft_.text.empty();
  call_on_ = IsCallText(draft_.text);
}

std::string AppointmentEditor::CallToggledText() const {
  // The toggle's state comes from call_on_, which SetText derives from the text, so the result
  // must go back through SetText for the toggle to flip.
  return call_on_ ? WithoutCallPrefix(draft_.text) : WithCallPrefix(draft_.text);
}

bool AppointmentEditor::RecurrenceRefused() {
  // A linked single appointment cannot become a series (1044).
  return selected_ && !selected_->record.recurring() &&
         service_.RefuseRecurrenceIfLinked(selected_->record);
}

void AppointmentEditor::SetRule(const RecurrenceRule& rule) {
  draft_.rule = rule;
  recurring_on_ = true;
  EnableOkWithText();
}

void AppointmentEditor::RuleCancelled() {
  // A selected series keeps its rule and its toggle, while a new draft or a single appointment
  // loses both.
  if (!(selected_ && selected_->record.recurring())) {
    draft_.rule = RecurrenceRule::Cleared();
    recurring_on_ = false;
  }
  EnableOkWithText();
}

void AppointmentEditor::ClearAlarm() {
  draft_.alarm_sound = kNoAlarm;
  draft_.alarm_lead = 0;
  alarm_on_ = false;
  EnableOkWithText();
}

void AppointmentEditor::SetAlarm(int sound, int lead) {
  draft_.alarm_sound = sound;
  draft_.alarm_lead = lead;
  alarm_on_ = true;
  EnableOkWithText();
}

EditOutcome AppointmentEditor::Ok() {
  if (!ok_enabled_) {
    host_.Beep();
    return {};
  }
  const EditContext edit = Context();
  EditOutcome outcome;
  // A draft with nothing selected is always stored as new, even when is_new_ is false.
  if (is_new_ || !selected_) {
    outcome = service_.StoreNew(edit, draft_);
  } else {
    SeriesScope scope = SeriesScope::kJustThisOne;
    if (CalendarService::NeedsChangeScope(selected_->record, draft_)) {
      scope = scopes_.AskChangeScope();
      // A cancelled scope returns before anything changes, so the selection and the draft stay for
      // another try.
      if (scope == SeriesScope::kCancel) return {};
    }
    outcome = service_.Change(edit, *selected_, draft_, scope);
  }
  if (outcome.done) AfterEdit(outcome);
  return outcome;
}

EditOutcome AppointmentEditor::Delete(bool confirm) {
  if (!delete_enabled_ || !selected_) {
    host_.Beep();
    return {};
  }
  const EditContext edit = Context();
  EditOutcome outcome;
  if (selected_->record.recurring()) {
    const SeriesScope scope = scopes_.AskDeleteScope();
    if (scope == SeriesScope::kCancel) return {};
    // A series is always passed true for confirm, whatever the caller gave, because the scope
    // question comes first.
    outcome = service_.Delete(edit, *selected_, true, scope);
  } else {
    outcome = service_.Delete(edit, *selected_, confirm);
  }
  if (outcome.done) AfterEdit(outcome);
  return outcome;
}

EditContext AppointmentEditor::Context() {
  // The sound switch is read again before each edit, so a change made while the page is open takes
  // effect.
  if (settings_ != nullptr) service_.set_sound_on(settings_->SoundOn());
  // A link being built refuses every edit.
  return EditContext{list_.date(), linking_ && linking_()};
}

void AppointmentEditor::AfterEdit(const EditOutcome& outcome) {
  list_.Reload(store_);
  // The list scrolls only when something was stored; RowOf returns -1 when that time is not on the
  // shown day.
  if (outcome.stored > 0) {
    const int row = list_.RowOf(outcome.time);
    if (row >= 0) list_.ScrollToRow(row);
  }
  Reset();
}

void AppointmentEditor::EnableOkWithText() {
  // This only turns OK on; it never clears it, so a text emptied earlier is handled by SetText
  // alone.
  if (!draft_.text.empty()) ok_enabled_ = true;
}

}  // namespace tarvok
