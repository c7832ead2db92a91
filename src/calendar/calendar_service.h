// CalendarService: storing, changing and deleting appointments and series,
// as the Calendar's day page (and the batch interface) asks for them.
//
// The service takes the pieces of the open workspace it needs by reference:
// the appointment chains (AppointmentStore), the IdPool, the Calendar options
// (toremin.op), today, the Host for messages and questions, and the clash
// dialog (ConflictChooser). Deleted or moved appointments are reported to an
// ItemRemovalObserver when one is set (links, undo bin).
//
// Messages: refusals are shown through the Host and returned; the questions
// 1141 (delete) and 2430 (alarm already passed) are asked through the Host;
// 2425 is shown when a series stored nothing. The scope dialogs of a series
// (DLG_RECURR_CHANGE, dlg_DelRecurrAsk) belong to the caller, which passes
// their answer in. Sounds: 1 after something was stored and 2 after something
// was deleted, through Host::PlaySound, only while sound is on (off until
// set_sound_on).
//
// Nothing a user stored is lost by a refused change: when the new version of
// a changed appointment cannot be stored (a clash the user cancels or skips, a
// series that yields no occurrence, a failed write), the old appointment is
// put back as it was - the same fixed part, itemId and LinkCount.
#ifndef TARVOK_CALENDAR_CALENDAR_SERVICE_H_
#define TARVOK_CALENDAR_CALENDAR_SERVICE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/appointment_record.h"
#include "calendar/appointment_store.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_refusal.h"
#include "calendar/conflict_chooser.h"
#include "calendar/item_removal_observer.h"
#include "common/host.h"
#include "common/program_sounds.h"
#include "common/string_ids.h"
#include "dates/today.h"
#include "daystore/id_pool.h"

namespace tarvok {

class DayStoreChange;

// The editor's working copy: what OK stores.
struct AppointmentDraft {
  TimeOfDay start;
  TimeOfDay end;
  int alarm_sound = kNoAlarm;  // -1 while the alarm toggle is off
  int alarm_lead = 0;
  std::string text;
  RecurrenceRule rule;  // cleared while the recurring toggle is off

  // The draft of a stored appointment (the editor after selecting its row).
  [[nodiscard]] static AppointmentDraft Of(const StoredAppointment& appointment);
};

// Where an edit happens.
struct EditContext {
  Date shown;            // the date the day page shows
  bool linking = false;  // a link is being built: every edit is refused (1009)
};

// The answers of the series scope dialogs: DLG_RECURR_CHANGE gives 100..103,
// dlg_DelRecurrAsk 101..103; 0 is Cancel.
enum class SeriesScope {
  kCancel = 0,
  kJustThisOne = 100,
  kAll = 101,
  kFuture = 102,
  kPast = 103,
};

// The modes of DeleteSeriesRange.
inline constexpr int kDeleteAll = 7;
inline constexpr int kDeletePast = 8;
inline constexpr int kDeleteFuture = 9;

struct EditOutcome {
  bool done = false;  // something was stored or deleted
  int stored = 0;     // records stored
  int removed = 0;    // records deleted for good
  // Where the page shows the result (reload that day, scroll to that time).
  Date date;
  TimeOfDay time;
  // Set when the edit was refused or failed (already shown).
  std::optional<Refusal> refusal;
};

class CalendarService {
 public:
  CalendarService(AppointmentStore& store, IdPool& ids, CalendarOptions& options, Today& today,
                  Host& host, ConflictChooser& chooser);

  void set_sound_on(bool on) { sound_on_ = on; }
  void set_observer(ItemRemovalObserver* observer) { observer_ = observer; }
  // The clock of the free-time texts offered in a clash.
  void set_clock_style(ClockStyle clock) { clock_ = clock; }

  // OK on a new appointment: a single appointment on the shown day, or, with a
  // rule, the series.
  [[nodiscard]] EditOutcome StoreNew(const EditContext& context, const AppointmentDraft& draft);

  // OK on a selected appointment `old` (its row; the record is read again).
  // A single appointment is replaced, keeping its itemId and LinkCount; given
  // a rule it becomes a series (refused with 1044 while linked). A recurring
  // row whose draft has no rule stores nothing; with the rule unchanged the
  // occurrences in `scope` get the new time, alarm and text; with the rule
  // changed the old series is replaced by the new one.
  [[nodiscard]] EditOutcome Change(const EditContext& context, const StoredAppointment& old,
                                   const AppointmentDraft& draft,
                                   SeriesScope scope = SeriesScope::kJustThisOne);
  // Whether Change needs the scope of DLG_RECURR_CHANGE first.
  [[nodiscard]] static bool NeedsChangeScope(const AppointmentRecord& old,
                                             const AppointmentDraft& draft);

  // Delete of a selected appointment. A single one is confirmed with 1141
  // when `confirm` (a delete command with parameter 8 does not ask); a
  // series by `scope` (kAll, kFuture or kPast; kCancel deletes nothing).
  [[nodiscard]] EditOutcome Delete(const EditContext& context, const StoredAppointment& old,
                                   bool confirm, SeriesScope scope = SeriesScope::kAll);

  // The recurring toggle on a linked appointment: 1044 and true (refused).
  [[nodiscard]] bool RefuseRecurrenceIfLinked(const AppointmentRecord& record);
  // The link builder on a recurring appointment: 1035 and true (refused).
  [[nodiscard]] bool RefuseLinkIfRecurring(const AppointmentRecord& record);

  // The steps, for the day page and for tests.
  //
  // Stores the occurrences of record.rule under a fresh seriesId (given back
  // when nothing was stored); the number stored. A series is stored whole or
  // not at all: when a store fails, the day store is put back as it was, the
  // failure is shown and the result is -1. *series_id gets the id.
  [[nodiscard]] int ExpandSeries(const AppointmentRecord& record, std::string_view text,
                                 int32_t* series_id = nullptr);
  // Stores one occurrence on `date` with a fresh itemId (or `kept_id`): 1
  // stored (*offset), 0 skipped (a clash with the same series, or Skip or
  // Cancel in the clash dialog; a fresh itemId is given back), -1 when the
  // store fails.
  [[nodiscard]] int StoreOccurrence(const AppointmentRecord& record, std::string_view text,
                                    const Date& date, int32_t* offset = nullptr,
                                    int32_t kept_id = kNoId);
  // Walks the series' days (its rule's start to end): occurrences from `from`
  // to `to` are deleted (itemIds given back, observer told), the others keep
  // their place and get their rule rewritten in place - mode 9: the end
  // becomes `shown`, mode 8: the start becomes `shown`. All or nothing: the
  // number deleted, or 0 when a write failed (shown) and nothing changed.
  [[nodiscard]] int DeleteSeriesRange(const AppointmentRecord& record, const Date& from,
                                      const Date& to, int mode, const Date& shown);
  // The day's free times as the clash dialog offers them.
  [[nodiscard]] std::vector<TimeEntry> FreeTimes(const Date& date);

  // What is wrong with a draft for `date`, or nullopt: a time outside the
  // day, an end before the start, an unknown alarm, an empty or too long
  // text, a date outside the calendar, an impossible rule (one equal to
  // `stored_rule`, the rule the changed appointment has, is not judged).
  [[nodiscard]] static std::optional<Refusal> CheckDraft(
      const Date& date, const AppointmentDraft& draft, const RecurrenceRule* stored_rule = nullptr);

 private:
  struct Removed {
    StoredAppointment appointment;
    bool to_undo_bin = false;
  };

  // Shows the refusal; gives it back for an outcome to carry.
  std::optional<Refusal> Refuse(Refusal refusal);
  [[nodiscard]] bool RefusedWhileLinking(const EditContext& context, EditOutcome* outcome);
  [[nodiscard]] bool Invalid(const Date& date, const AppointmentDraft& draft, EditOutcome* outcome,
                             const RecurrenceRule* stored_rule = nullptr);
  // Question 2430 when the draft's alarm has passed on `date`: false when the
  // user says No; Yes clears the alarm of *record.
  [[nodiscard]] bool AlarmAccepted(const Date& date, AppointmentRecord* record);
  // The record a draft describes on `date`.
  [[nodiscard]] static AppointmentRecord RecordOf(const Date& date, const AppointmentDraft& draft);
  // The stored version of `old`, read again; nullopt (and a refusal) when it
  // is gone.
  [[nodiscard]] std::optional<StoredAppointment> Current(const StoredAppointment& old,
                                                         EditOutcome* outcome);

  // Inserts with a fresh itemId, through the clash dialog on a clash: 1, 0
  // (skipped or cancelled, id given back), -1 (failure, id given back).
  [[nodiscard]] int StoreWithClash(AppointmentRecord record, std::string_view text,
                                   bool skip_allowed, int32_t* offset, TimeOfDay* stored_at,
                                   int32_t kept_id = kNoId);
  // Stores the occurrences of `series` whose slot is free in one batch, each
  // with a fresh itemId (*stored_on gets their dates), and lists the other
  // dates in *clashes for the clash dialog. 1, or -1 with nothing stored.
  [[nodiscard]] int StoreFreeOccurrences(const AppointmentRecord& series, std::string_view text,
                                         std::vector<Date>* stored_on,
                                         std::vector<Date>* clashes);
  // Puts back what a failed change of many records wrote; says so when even
  // that failed.
  void TakeBack(DayStoreChange& change);
  // The walk of DeleteSeriesRange inside a change the caller holds: what
  // went is added to *removed (ids kept, nobody told yet). The number
  // deleted, or -1 when a removal or a rule's rewrite failed.
  [[nodiscard]] int DeleteRange(const AppointmentRecord& record, int from, int to, int mode,
                                const Date& shown, std::vector<Removed>* removed);
  // DeleteRange as one change: the number deleted, or -1 (shown; nothing
  // changed). The removed appointments' ids are given back afterwards.
  [[nodiscard]] int DeleteWhole(const AppointmentRecord& record, int from, int to, int mode,
                                const Date& shown);
  // After a change stands: the ids of what it removed go back to the pool
  // and the observer hears of each.
  void Release(const std::vector<Removed>& removed);
  void Notify(const Removed& removed);
  // A linked appointment `old` stored again at `at`: when it moved, the
  // observer is told its new place.
  void NotifyMoved(const StoredAppointment& old, int32_t at);

  [[nodiscard]] EditOutcome ChangeSingle(const StoredAppointment& old, AppointmentRecord record,
                                         const std::string& text);
  [[nodiscard]] EditOutcome SingleToSeries(const StoredAppointment& old, AppointmentRecord record,
                                           const std::string& text);
  [[nodiscard]] EditOutcome ChangeOccurrences(const StoredAppointment& old,
                                              const AppointmentRecord& record,
                                              const std::string& text, SeriesScope scope);
  [[nodiscard]] EditOutcome ReplaceSeries(const StoredAppointment& old, AppointmentRecord record,
                                          const std::string& text);
  [[nodiscard]] EditOutcome DeleteSeries(const StoredAppointment& old, SeriesScope scope);
  void Sound(int n);

  AppointmentStore& store_;
  IdPool& ids_;
  CalendarOptions& options_;
  Today& today_;
  Host& host_;
  ConflictChooser& chooser_;
  ItemRemovalObserver* observer_ = nullptr;
  bool sound_on_ = false;
  ClockStyle clock_ = ClockStyle::k24Hour;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_CALENDAR_SERVICE_H_
