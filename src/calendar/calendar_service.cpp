/*
 * Applies the Calendar's edits, storing, changing and deleting single appointments and recurring
 * series, to the appointment store, drawing item and series ids from the id pool and handing
 * clashes to the conflict chooser. Each public edit returns an EditOutcome; refusals are shown on
 * the host when they arise and are also placed in the outcome. Edits of several steps run inside a
 * DayStoreChange that is either committed or rolled back, and ids go back to the pool only once
 * the change stands. The observer hears of moved or removed appointments after the store change is
 * committed.
 */
#include "calendar/calendar_service.h"

#include <algorithm>

#include "calendar/appointment_text.h"
#include "calendar/recurrence_rule_form.h"
#include "calendar/series_expansion.h"
#include "common/format.h"
#include "common/result.h"
#include "dates/date_text.h"
#include "daystore/day_store_change.h"

namespace tarvok {
namespace {

// Minutes since midnight on the 24-hour clock: 2:30 after noon gives 14*60 + 30 = 870.
int MinutesOf(const TimeOfDay& time) { return To24Hour(time) * 60 + time.minute; }

TimeOfDay TimeOfMinutes(int minutes) {
  // Clamping keeps a shifted end inside the day: any sum past 1439 becomes 23:59.
  minutes = std::clamp(minutes, 0, 24 * 60 - 1);
  return From24Hour(minutes / 60, minutes % 60);
}

}  // namespace

// Copies only the editable fields; the date, ids, series and link count are filled in later by
// RecordOf and the store paths.
AppointmentDraft AppointmentDraft::Of(const StoredAppointment& appointment) {
  const AppointmentRecord& r = appointment.record;
  AppointmentDraft draft;
  draft.start = r.start;
  draft.end = r.end;
  draft.alarm_sound = r.alarm_sound;
  draft.alarm_lead = r.alarm_lead;
  draft.text = appointment.text;
  draft.rule = r.rule;
  return draft;
}

CalendarService::CalendarService(AppointmentStore& store, IdPool& ids, CalendarOptions& options,
                                 Today& today, Host& host, ConflictChooser& chooser)
    : store_(store), ids_(ids), options_(options), today_(today), host_(host), chooser_(chooser) {}

// ---------------------------------------------------------------------------
// Checks.

std::optional<Refusal> CalendarService::CheckDraft(const Date& date, const AppointmentDraft& draft,
                                                   const RecurrenceRule* stored_rule) {
  // A negative day number marks a date outside the calendar's years.
  if (DayNumber(date) < 0) {
    return Refusal::Own(
        Format("The date must lie between 1.1.%d and 31.12.%d.", kYearBase, kLastYear));
  }
  if (!IsValidRecordTime(draft.start) || !IsValidRecordTime(draft.end)) {
    return Refusal::Own("The time is not a time of the day.");
  }
  // An end equal to the start passes; only an end earlier than the start is refused.
  if (CompareTimes(draft.end, draft.start) < 0) {
    return Refusal::Own("The end time cannot lie before the start time.");
  }
  if (!IsValidAlarmSound(draft.alarm_sound)) {
    return Refusal::Own("The alarm sound must be 0 (no sound) or 3 to 7 (Alarm1 to Alarm5).");
  }
  if (draft.alarm_lead < 0 || draft.alarm_lead > kMaxAlarmLead) {
    return Refusal::Own("The alarm lead time must be 0 to 59 minutes.");
  }
  if (draft.text.empty()) return Refusal::Own("An appointment needs a text.");
  if (draft.text.size() > kMaxAppointmentText) {
    return Refusal::Own(
        Format("The text of an appointment may hold at most %zu characters.", kMaxAppointmentText));
  }
  // A rule kept as it was stored is not judged again: a series cut down to
  // one day by a delete of its future or past stays changeable.
  const bool rule_unchanged = stored_rule != nullptr && draft.rule == *stored_rule;
  // A new or changed rule is judged by CheckRule, whose refusal is returned as it stands.
  if (draft.rule.type != kRuleNone && !rule_unchanged) return CheckRule(draft.rule);
  return std::nullopt;
}

// Each refusal passed here is shown at once and then returned, so a caller can both inform the
// user and put it in the outcome.
std::optional<Refusal> CalendarService::Refuse(Refusal refusal) {
  refusal.Show(host_);
  return refusal;
}

// While linking is under way, every edit is refused before anything is read or checked.
bool CalendarService::RefusedWhileLinking(const EditContext& context, EditOutcome* outcome) {
  if (!context.linking) return false;
  outcome->refusal = Refuse(Refusal::Message(kStrLinkingInProgress));
  return true;
}

bool CalendarService::Invalid(const Date& date, const AppointmentDraft& draft, EditOutcome* outcome,
                              const RecurrenceRule* stored_rule) {
  std::optional<Refusal> refusal = CheckDraft(date, draft, stored_rule);
  if (!refusal) return false;
  outcome->refusal = Refuse(*refusal);
  return true;
}

// Shows the message and returns true; filling the outcome is left to the caller.
bool CalendarService::RefuseRecurrenceIfLinked(const AppointmentRecord& record) {
  if (!record.linked()) return false;
  Refuse(Refusal::Message(kStrLinkedCannotRecur));
  return true;
}

bool CalendarService::RefuseLinkIfRecurring(const AppointmentRecord& record) {
  if (!record.recurring()) return false;
  Refuse(Refusal::Message(kStrRecurringNotLinkable));
  return true;
}

// Returns false only when the user declines to keep going with an alarm that has passed; agreeing
// clears the alarm from the record instead.
bool CalendarService::AlarmAccepted(const Date& date, AppointmentRecord* record) {
  if (!record->has_alarm()) return true;
  Date today;
  // Without a today inside the calendar no alarm can have passed.
  if (today_.Get(&today) != 1) return true;
  const int shown = DayNumber(date);
  const int now_day = DayNumber(today);
  // Any day before today means the alarm has passed, whatever its time.
  bool passed = shown < now_day;
  if (shown == now_day) {
    // The alarm time in minutes of the day; a lead running past midnight
    // lies before the day, so it has passed.
    int alarm = MinutesOf(record->start) - record->alarm_lead;
    // Example: a start of 9:00 with a lead of 15 gives 525; at 8:50, which is 530, the alarm has
    // passed.
    passed = alarm <= MinutesOf(today_.Now());
  }
  if (!passed) return true;
  if (!host_.Ask(kStrAlarmPassed)) return false;
  record->alarm_sound = kNoAlarm;
  record->alarm_lead = 0;
  return true;
}

// Builds a fresh record with no series, no link and item id -1; the real id is drawn later in
// StoreWithClash. A draft without an alarm sound gets lead 0.
AppointmentRecord CalendarService::RecordOf(const Date& date, const AppointmentDraft& draft) {
  AppointmentRecord record;
  record.start = draft.start;
  record.end = draft.end;
  record.alarm_sound = draft.alarm_sound;
  record.alarm_lead = draft.alarm_sound == kNoAlarm ? 0 : draft.alarm_lead;
  record.date = date;
  record.series_id = kNoSeries;
  record.rule = draft.rule;
  record.item_id = -1;
  record.link_count = kNotLinked;
  return record;
}

std::optional<StoredAppointment> CalendarService::Current(const StoredAppointment& old,
                                                          EditOutcome* outcome) {
  // The appointment is looked up again by date and start, and an edit is refused when another item
  // now sits there, so a stale row never touches a different appointment.
  std::optional<StoredAppointment> current = store_.FindAt(old.record.date, old.record.start);
  if (!current || current->record.item_id != old.record.item_id) {
    outcome->refusal = Refuse(Refusal::Own("This appointment is no longer in the calendar."));
    return std::nullopt;
  }
  return current;
}

void CalendarService::Sound(int n) {
  // Sounds play only while sound_on_ is set.
  if (sound_on_) host_.PlaySound(n);
}

std::vector<TimeEntry> CalendarService::FreeTimes(const Date& date) {
  std::vector<TimeOfDay> taken;
  // Each appointment of the day blocks only the slot of its start; end times block nothing.
  for (const StoredAppointment& a : store_.ReadDay(date)) taken.push_back(a.record.start);
  return FreeTimeList(options_.ReadWorkingHours(), taken, clock_);
}

// ---------------------------------------------------------------------------
// Storing.

int CalendarService::StoreWithClash(AppointmentRecord record, std::string_view text,
                                    bool skip_allowed, int32_t* offset, TimeOfDay* stored_at,
                                    int32_t kept_id) {
  // kNoId asks for a fresh id; any other id is kept and never given back from here.
  const bool fresh_id = kept_id == kNoId;
  record.item_id = fresh_id ? ids_.NewId() : kept_id;
  // A negative id means the pool could not hand one out.
  if (record.item_id < 0) return kFail;
  // A kept id stays with its appointment whatever happens here.
  auto give_back = [&] {
    if (fresh_id) ids_.GiveBack(record.item_id);
  };
  int32_t at = -1;
  int result = store_.Insert(record, text, &at);
  // kDuplicate means the start slot is taken; `at` then points at the record already there.
  if (result == kDuplicate) {
    std::optional<AppointmentRecord> existing = store_.ReadAt(at);
    // A clash with an occurrence of the same series is never put to the dialog; it counts as not
    // chosen, so this occurrence is skipped.
    const bool same_series =
        record.series_id != kNoSeries && existing && existing->series_id == record.series_id;
    ConflictAnswer answer;
    bool chosen = false;
    if (!same_series) {
      const std::vector<TimeEntry> free_times = FreeTimes(record.date);
      // The module's chooser seat cancels every clash while no chooser is set.
      answer = chooser_.AskConflict(skip_allowed, record.date, record.start, free_times);
      // Only a time the dialog offered counts as chosen.
      if (answer.result == kConflictChosen) {
        for (const TimeEntry& entry : free_times) chosen |= entry.time == answer.chosen;
      }
    }
    // Cancelled, skipped or an unoffered time: the fresh id goes back and nothing is stored.
    if (!chosen) {
      give_back();
      return 0;
    }
    // The appointment moves to the chosen time and keeps its length.
    const int length = std::max(MinutesOf(record.end) - MinutesOf(record.start), 0);
    record.start = answer.chosen;
    record.end = TimeOfMinutes(MinutesOf(answer.chosen) + length);
    result = store_.Insert(record, text, &at);
    // When the chosen time is taken too, the store is treated like a cancel rather than asking
    // again.
    if (result == kDuplicate) {
      give_back();
      return 0;
    }
  }
  if (result != kOk) {
    give_back();
    return kFail;
  }
  // The output pointers are written only when the appointment is stored.
  if (offset != nullptr) *offset = at;
  if (stored_at != nullptr) *stored_at = record.start;
  return kOk;
}

// Stores a copy of the series record dated on one day, with skipping allowed in the clash dialog.
int CalendarService::StoreOccurrence(const AppointmentRecord& record, std::string_view text,
                                     const Date& date, int32_t* offset, int32_t kept_id) {
  AppointmentRecord occurrence = record;
  occurrence.date = date;
  return StoreWithClash(occurrence, text, /*skip_allowed=*/true, offset, nullptr, kept_id);
}

// A failed rollback is reported with its own message; the caller still shows its own refusal
// afterwards.
void CalendarService::TakeBack(DayStoreChange& change) {
  if (!change.RollBack()) {
    Refuse(
        Refusal::Own("The calendar could not be put back as it was before the failed change. "
                     "Check the user's data before going on."));
  }
}

// Returns the number of occurrences stored, 0 when none were or no series id came, and -1 after a
// failure that was rolled back and shown.
int CalendarService::ExpandSeries(const AppointmentRecord& record, std::string_view text,
                                  int32_t* series_id) {
  AppointmentRecord series = record;
  series.series_id = ids_.NewId();
  if (series_id != nullptr) *series_id = series.series_id;
  if (series.series_id < 0) return 0;
  // A series is stored whole or not at all: the occurrences whose slot is
  // free go in as one batch, the clashing ones through the clash dialog.
  DayStoreChange change(store_.directory());
  std::vector<Date> stored_on;
  std::vector<Date> clashes;
  if (StoreFreeOccurrences(series, text, &stored_on, &clashes) != kOk) {
    TakeBack(change);
    // Nothing of the series stands after the rollback, so its id goes back.
    ids_.GiveBack(series.series_id);
    Refuse(Refusal::Own("The series could not be stored."));
    return -1;
  }
  int stored = static_cast<int>(stored_on.size());
  for (const Date& date : clashes) {
    int result = StoreOccurrence(series, text, date);
    if (result == kFail) {
      // The ids of the occurrences taken back are not given back: a failed
      // rollback could leave one of them stored.
      TakeBack(change);
      Refuse(Refusal::Own("The series could not be stored."));
      return -1;
    }
    // Skipped occurrences count neither as stored nor as a failure.
    if (result == kOk) ++stored;
  }
  change.Commit();
  // A series whose occurrences were all skipped has no members, so its id goes back.
  if (stored == 0) ids_.GiveBack(series.series_id);
  return stored;
}

int CalendarService::StoreFreeOccurrences(const AppointmentRecord& series, std::string_view text,
                                          std::vector<Date>* stored_on,
                                          std::vector<Date>* clashes) {
  std::vector<AppointmentRecord> records;
  // Each date of the rule is checked for a free start slot first; clashing dates are held back for
  // the dialog.
  for (const Date& date : OccurrenceDates(series.rule)) {
    if (store_.SlotFree(date, series.start) != kOk) {
      clashes->push_back(date);
      continue;
    }
    records.push_back(series);
    records.back().date = date;
  }
  std::vector<int32_t> ids;
  // Ids for all free occurrences are taken in one block; when the batch insert fails they go back
  // in reverse order.
  if (ids_.NewIds(records.size(), &ids) != kOk) return kFail;
  for (size_t i = 0; i < records.size(); ++i) records[i].item_id = ids[i];
  std::vector<int32_t> offsets;
  if (store_.InsertMany(records, text, &offsets) != kOk) {
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) ids_.GiveBack(*id);
    return kFail;
  }
  for (const AppointmentRecord& record : records) stored_on->push_back(record.date);
  return kOk;
}

// Runs the linking check, text normalization, the draft checks and alarm approval in that order; a
// recurring draft becomes a series, a single one goes through the clash dialog with no skip.
EditOutcome CalendarService::StoreNew(const EditContext& context, const AppointmentDraft& draft) {
  EditOutcome outcome;
  if (RefusedWhileLinking(context, &outcome)) return outcome;
  AppointmentDraft normalized = draft;
  // The text is normalized before the checks, so the length limit applies to the normalized text.
  normalized.text = NormalizeAppointmentText(draft.text);
  if (Invalid(context.shown, normalized, &outcome)) return outcome;
  AppointmentRecord record = RecordOf(context.shown, normalized);
  // Declining a passed alarm returns the empty outcome with no refusal.
  if (!AlarmAccepted(context.shown, &record)) return outcome;
  outcome.date = context.shown;
  outcome.time = record.start;
  if (record.recurring()) {
    outcome.stored = ExpandSeries(record, normalized.text);
    // On -1 ExpandSeries has already shown its refusal; only 0 adds the no-occurrence message, and
    // stored is reset to 0 either way.
    if (outcome.stored <= 0) {
      if (outcome.stored == 0) outcome.refusal = Refuse(Refusal::Message(kStrNoOccurrence));
      outcome.stored = 0;
      return outcome;
    }
  } else {
    int result =
        StoreWithClash(record, normalized.text, /*skip_allowed=*/false, nullptr, &outcome.time);
    if (result == kFail) {
      outcome.refusal = Refuse(Refusal::Own("The appointment could not be stored."));
    }
    // A cancelled clash returns with no refusal and done left false.
    if (result != kOk) return outcome;
    outcome.stored = 1;
  }
  outcome.done = true;
  Sound(kSoundStored);
  return outcome;
}

// ---------------------------------------------------------------------------
// Changing.

bool CalendarService::NeedsChangeScope(const AppointmentRecord& old,
                                       const AppointmentDraft& draft) {
  // Scope matters only when old and new both recur under the same rule; a different rule replaces
  // the whole series.
  return old.recurring() && draft.rule.recurring() && draft.rule == old.rule;
}

EditOutcome CalendarService::Change(const EditContext& context, const StoredAppointment& old,
                                    const AppointmentDraft& draft, SeriesScope scope) {
  EditOutcome outcome;
  if (RefusedWhileLinking(context, &outcome)) return outcome;
  AppointmentDraft normalized = draft;
  normalized.text = NormalizeAppointmentText(draft.text);
  // The stored rule is passed in, so a rule left unchanged is not judged again.
  if (Invalid(old.record.date, normalized, &outcome, &old.record.rule)) return outcome;
  std::optional<StoredAppointment> current = Current(old, &outcome);
  if (!current) return outcome;
  const AppointmentRecord& stored = current->record;
  // A recurring row whose toggle was switched off stores nothing.
  if (stored.recurring() && !normalized.rule.recurring()) return outcome;
  if (!stored.recurring() && normalized.rule.recurring() && RefuseRecurrenceIfLinked(stored)) {
    // RefuseRecurrenceIfLinked has already shown the message, so it is set here without showing a
    // second box.
    outcome.refusal = Refusal::Message(kStrLinkedCannotRecur);
    return outcome;
  }
  if (NeedsChangeScope(stored, normalized) && scope == SeriesScope::kCancel) return outcome;
  AppointmentRecord record = RecordOf(stored.date, normalized);
  // RecordOf takes the stored date, not the shown one.
  if (!AlarmAccepted(stored.date, &record)) return outcome;

  // The four cases: single stays single, single becomes a series, same rule changes occurrences,
  // new rule replaces the series.
  if (!stored.recurring() && !record.recurring()) {
    outcome = ChangeSingle(*current, record, normalized.text);
  } else if (!stored.recurring()) {
    outcome = SingleToSeries(*current, record, normalized.text);
  } else if (record.rule == stored.rule) {
    outcome = ChangeOccurrences(*current, record, normalized.text, scope);
  } else {
    outcome = ReplaceSeries(*current, record, normalized.text);
  }
  if (outcome.done) Sound(kSoundStored);
  return outcome;
}

EditOutcome CalendarService::ChangeSingle(const StoredAppointment& old, AppointmentRecord record,
                                          const std::string& text) {
  EditOutcome outcome;
  outcome.date = old.record.date;
  outcome.time = old.record.start;
  // The link count is carried over so existing links stay with the changed appointment.
  record.link_count = old.record.link_count;
  int32_t at = -1;
  TimeOfDay stored_at;
  // Compared by five-minute slot: moving 9:00 to 9:03 stays in the same slot and goes through
  // Replace.
  if (TimeSlot(record.start) != TimeSlot(old.record.start)) {
    // Another slot: the new version is stored first, under the old one's
    // id, and the old one goes only once it is there, so a failure on the
    // way leaves the old appointment as it was.
    int result =
        StoreWithClash(record, text, /*skip_allowed=*/false, &at, &stored_at, old.record.item_id);
    if (result == kFail)
      outcome.refusal = Refuse(Refusal::Own("The appointment could not be stored."));
    if (result != kOk) return outcome;
    if (store_.Remove(old.record.date, old.record.start) != kOk) {
      // If the old version cannot be removed, the new copy is taken out again so the appointment
      // does not appear twice; both failures are reported.
      if (store_.Remove(record.date, stored_at) != kOk) {
        Refuse(Refusal::Own("The appointment's new version could not be taken out again."));
      }
      outcome.refusal = Refuse(Refusal::Own("The appointment could not be changed."));
      return outcome;
    }
  } else {
    // The same slot: nothing can clash, and the new version takes the old
    // one's place in the chain only once it is written.
    record.item_id = old.record.item_id;
    if (store_.Replace(old.record.start, record, text, &at) != kOk) {
      outcome.refusal = Refuse(Refusal::Own("The appointment could not be stored."));
      return outcome;
    }
    stored_at = record.start;
  }
  // The observer hears of it only when the appointment is linked and its offset changed.
  NotifyMoved(old, at);
  outcome.done = true;
  outcome.stored = 1;
  outcome.time = stored_at;
  return outcome;
}

EditOutcome CalendarService::SingleToSeries(const StoredAppointment& old, AppointmentRecord record,
                                            const std::string& text) {
  EditOutcome outcome;
  outcome.date = old.record.date;
  outcome.time = record.start;
  // The single appointment goes and the series comes, or neither.
  DayStoreChange change(store_.directory());
  if (store_.Remove(old.record.date, old.record.start) != kOk) {
    outcome.refusal = Refuse(Refusal::Own("The appointment could not be changed."));
    return outcome;
  }
  // The series starts unlinked; Change has already refused linked singles before they reach here.
  record.link_count = kNotLinked;
  outcome.stored = ExpandSeries(record, text);
  if (outcome.stored <= 0) {
    TakeBack(change);
    if (outcome.stored == 0) outcome.refusal = Refuse(Refusal::Message(kStrNoOccurrence));
    outcome.stored = 0;
    return outcome;
  }
  change.Commit();
  // The single's item id goes back only after the commit, since a rollback would restore the
  // appointment with that id.
  ids_.GiveBack(old.record.item_id);
  outcome.done = true;
  return outcome;
}

EditOutcome CalendarService::ChangeOccurrences(const StoredAppointment& old,
                                               const AppointmentRecord& record,
                                               const std::string& text, SeriesScope scope) {
  EditOutcome outcome;
  outcome.date = old.record.date;
  outcome.time = record.start;
  // Scope bounds are day numbers over the old rule: just this one is shown to shown, future is
  // shown to the end, past is the start to shown, all is the whole rule. Unlike deleting, future
  // and past here include the shown day.
  const RecurrenceRule& rule = old.record.rule;
  const int shown = DayNumber(old.record.date);
  int from = DayNumber(rule.start());
  int to = DayNumber(rule.end());
  switch (scope) {
    case SeriesScope::kJustThisOne:
      from = to = shown;
      break;
    case SeriesScope::kAll:
      break;
    case SeriesScope::kFuture:
      from = shown;
      break;
    case SeriesScope::kPast:
      to = shown;
      break;
    case SeriesScope::kCancel:
      return outcome;
  }
  // Every occurrence in the scope changes, or none does. Each keeps its
  // itemId; one whose new time clashes and is skipped stays as it was.
  DayStoreChange change(store_.directory());
  std::vector<std::pair<StoredAppointment, int32_t>> moved;
  // Returns false only on a store failure, which rolls back the whole change; a day without an
  // occurrence is passed over.
  auto change_one = [&](const Date& day) {
    std::optional<StoredAppointment> occurrence = store_.FindOccurrence(day, old.record.series_id);
    if (!occurrence) return true;
    if (store_.Remove(day, occurrence->record.start) != kOk) return false;
    AppointmentRecord changed = occurrence->record;
    changed.start = record.start;
    changed.end = record.end;
    changed.alarm_sound = record.alarm_sound;
    changed.alarm_lead = record.alarm_lead;
    int32_t at = -1;
    // The occurrence keeps its item id rather than drawing a fresh one.
    int result = StoreOccurrence(changed, text, day, &at, occurrence->record.item_id);
    if (result == kOk) {
      ++outcome.stored;
      moved.emplace_back(*occurrence, at);
      return true;
    }
    if (result == kFail) return false;
    // Skipped: the occurrence goes back as it was.
    if (store_.Insert(occurrence->record, occurrence->text, &at) != kOk) return false;
    moved.emplace_back(*occurrence, at);
    return true;
  };
  // The walk starts at `from`, which is the shown day or the rule's start.
  Date day = shown == from ? old.record.date : rule.start();
  // The walk ends once the day number passes `to` or turns negative.
  for (int n = DayNumber(day); n >= 0 && n <= to; n = NextDay(&day)) {
    if (!change_one(day)) {
      TakeBack(change);
      outcome.refusal = Refuse(Refusal::Own("The appointment could not be stored."));
      outcome.stored = 0;
      return outcome;
    }
  }
  change.Commit();
  // Observers hear of moves only after the commit, so a rolled-back change reports nothing.
  for (const auto& [occurrence, at] : moved) NotifyMoved(occurrence, at);
  // done is set only when at least one occurrence took the new time; if all were skipped it stays
  // false.
  outcome.done = outcome.stored > 0;
  return outcome;
}

EditOutcome CalendarService::ReplaceSeries(const StoredAppointment& old, AppointmentRecord record,
                                           const std::string& text) {
  EditOutcome outcome;
  outcome.date = old.record.date;
  outcome.time = record.start;
  const RecurrenceRule& rule = old.record.rule;
  // The old series goes and the new one comes, or neither; the old ids are
  // given back only once the new series stands.
  DayStoreChange change(store_.directory());
  std::vector<Removed> removed;
  // Delete-all over the whole old rule; of the removed entries only the shown day's is marked for
  // the undo bin.
  if (DeleteRange(old.record, DayNumber(rule.start()), DayNumber(rule.end()), kDeleteAll,
                  old.record.date, &removed) < 0) {
    TakeBack(change);
    outcome.refusal = Refuse(Refusal::Own("The series could not be changed."));
    return outcome;
  }
  record.link_count = kNotLinked;
  outcome.stored = ExpandSeries(record, text);
  if (outcome.stored <= 0) {
    TakeBack(change);
    if (outcome.stored == 0) outcome.refusal = Refuse(Refusal::Message(kStrNoOccurrence));
    outcome.stored = 0;
    return outcome;
  }
  change.Commit();
  // After the new series stands, the old item ids go back and the observer hears of each removal,
  // then the old series id goes back.
  Release(removed);
  ids_.GiveBack(old.record.series_id);
  outcome.removed = static_cast<int>(removed.size());
  outcome.done = true;
  return outcome;
}

// ---------------------------------------------------------------------------
// Deleting.

void CalendarService::NotifyMoved(const StoredAppointment& old, int32_t at) {
  // The record is read anew at its new offset before the observer is told.
  if (!old.record.linked() || at == old.offset || observer_ == nullptr) return;
  std::optional<AppointmentRecord> now = store_.ReadAt(at);
  if (now) observer_->OnAppointmentMoved(*now, at);
}

void CalendarService::Notify(const Removed& removed) {
  if (observer_ == nullptr) return;
  observer_->OnAppointmentRemoved(removed.appointment.offset, removed.appointment.record,
                                  removed.to_undo_bin);
}

void CalendarService::Release(const std::vector<Removed>& removed) {
  for (const Removed& r : removed) {
    ids_.GiveBack(r.appointment.record.item_id);
    Notify(r);
  }
}

// Walks every day of the rule: occurrences whose day number falls in from..to are removed and
// collected, the others stay, their rule cut at the shown day under kDeleteFuture or kDeletePast.
// Returns the count removed, or -1 at the first store failure, leaving the rollback to the caller.
int CalendarService::DeleteRange(const AppointmentRecord& record, int from, int to, int mode,
                                 const Date& shown, std::vector<Removed>* removed) {
  const RecurrenceRule& rule = record.rule;
  const int last = DayNumber(rule.end());
  const int shown_number = DayNumber(shown);
  int deleted = 0;
  Date day = rule.start();
  for (int n = DayNumber(day); n >= 0 && n <= last; n = NextDay(&day)) {
    std::optional<StoredAppointment> occurrence = store_.FindOccurrence(day, record.series_id);
    if (!occurrence) continue;
    if (n >= from && n <= to) {
      if (store_.Remove(day, occurrence->record.start) != kOk) return -1;
      ++deleted;
      // Only the shown occurrence of a delete-all goes to the undo bin.
      removed->push_back(Removed{*occurrence, mode == kDeleteAll && n == shown_number});
      continue;
    }
    AppointmentRecord kept = occurrence->record;
    if (mode == kDeleteFuture) kept.rule.set_end(shown);
    if (mode == kDeletePast) kept.rule.set_start(shown);
    // A record is rewritten only when cutting its rule changed it.
    if (!(kept == occurrence->record) && store_.Rewrite(occurrence->offset, kept) != kOk) return -1;
  }
  return deleted;
}

int CalendarService::DeleteWhole(const AppointmentRecord& record, int from, int to, int mode,
                                 const Date& shown) {
  // The occurrences in the range go and the others' rules are cut, or
  // nothing changes.
  DayStoreChange change(store_.directory());
  std::vector<Removed> removed;
  const int deleted = DeleteRange(record, from, to, mode, shown, &removed);
  if (deleted < 0) {
    TakeBack(change);
    Refuse(Refusal::Own("The series could not be deleted."));
    return -1;
  }
  change.Commit();
  Release(removed);
  return deleted;
}

int CalendarService::DeleteSeriesRange(const AppointmentRecord& record, const Date& from,
                                       const Date& to, int mode, const Date& shown) {
  int first = DayNumber(from);
  int last = DayNumber(to);
  // A bound outside the calendar deletes nothing; a failed delete also returns 0 here, after its
  // refusal was shown.
  if (first < 0 || last < 0) return 0;
  return std::max(DeleteWhole(record, first, last, mode, shown), 0);
}

EditOutcome CalendarService::Delete(const EditContext& context, const StoredAppointment& old,
                                    bool confirm, SeriesScope scope) {
  EditOutcome outcome;
  if (RefusedWhileLinking(context, &outcome)) return outcome;
  std::optional<StoredAppointment> current = Current(old, &outcome);
  if (!current) return outcome;
  outcome.date = current->record.date;
  outcome.time = current->record.start;
  if (current->record.recurring()) {
    EditOutcome series = DeleteSeries(*current, scope);
    series.date = outcome.date;
    series.time = outcome.time;
    return series;
  }
  // With confirm false the question is skipped.
  if (confirm && !host_.Ask(kStrDeleteAppointment)) return outcome;
  WaitCursor wait(host_);
  if (store_.Remove(current->record.date, current->record.start) != kOk) {
    outcome.refusal = Refuse(Refusal::Own("The appointment could not be deleted."));
    return outcome;
  }
  ids_.GiveBack(current->record.item_id);
  // A deleted single appointment always goes to the undo bin.
  Notify(Removed{*current, /*to_undo_bin=*/true});
  outcome.done = true;
  outcome.removed = 1;
  Sound(kSoundDeleted);
  return outcome;
}

EditOutcome CalendarService::DeleteSeries(const StoredAppointment& old, SeriesScope scope) {
  EditOutcome outcome;
  const AppointmentRecord& record = old.record;
  const int first = DayNumber(record.rule.start());
  const int last = DayNumber(record.rule.end());
  const int shown = DayNumber(record.date);
  WaitCursor wait(host_);
  int removed = 0;
  switch (scope) {
    case SeriesScope::kAll:
      removed = DeleteWhole(record, first, last, kDeleteAll, record.date);
      // The series id goes back only for delete-all, since future and past deletes leave part of
      // the series standing.
      if (removed >= 0) ids_.GiveBack(record.series_id);
      break;
    case SeriesScope::kFuture:
      // Future starts the day after the shown one and past ends the day before; the shown
      // occurrence stays, its rule cut at the shown day.
      removed = DeleteWhole(record, shown + 1, last, kDeleteFuture, record.date);
      break;
    case SeriesScope::kPast:
      removed = DeleteWhole(record, first, shown - 1, kDeletePast, record.date);
      break;
    default:
      return outcome;
  }
  if (removed < 0) {
    // DeleteWhole has already shown the refusal, so it is set here without showing it again.
    outcome.refusal = Refusal::Own("The series could not be deleted.");
    return outcome;
  }
  outcome.removed = removed;
  // done stays false when nothing fell in the range, such as a future delete on the rule's last
  // day.
  outcome.done = outcome.removed > 0;
  if (outcome.done) Sound(kSoundDeleted);
  return outcome;
}

}  // namespace tarvok
