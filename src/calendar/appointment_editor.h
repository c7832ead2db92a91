// AppointmentEditor: the editor of the Calendar's day page - what it holds
// and what its controls do - without drawing anything, so the day page and
// the batch interface follow the same rules.
//
// It holds the draft (start, end, alarm, text, rule), the states of the
// recurring, alarm and call toggles, whether OK and Delete are enabled,
// whether the editor is new (after Reset) or changes the selected row, and
// the start-time list with its chosen entry. It works on the day shown by a
// DayAppointmentList and stores through the CalendarService; it owns none of
// them.
//
// The rules:
// - Reset: nothing selected, an empty draft starting and ending at the
//   working hours' first hour, all toggles off, OK and Delete disabled, the
//   first start time chosen.
// - Selecting a row puts its appointment, with its whole text, into the
//   draft; OK is disabled until something changes, Delete is enabled.
// - Choosing a start time sets the end time to it. A change of the start,
//   the end, the rule or the alarm enables OK while there is text; a change
//   of the text enables OK exactly while there is text, and the call toggle
//   follows the text.
// - OK while disabled and Delete while disabled (or with nothing selected)
//   only beep. OK stores a new appointment (or series), or changes the
//   selected one, asking the scope of a series change first when the change
//   needs one; Delete asks the scope of a series. A done edit reloads the
//   day, shows the page with the stored time and resets the editor.
#ifndef TARVOK_CALENDAR_APPOINTMENT_EDITOR_H_
#define TARVOK_CALENDAR_APPOINTMENT_EDITOR_H_

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/appointment_store.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_service.h"
#include "calendar/day_appointment_list.h"
#include "common/host.h"

namespace tarvok {

class UserSettings;

// The scope questions of a series, asked by the editor's owner: the day page
// shows DLG_RECURR_CHANGE and dlg_DelRecurrAsk, the batch interface answers
// from its arguments. kCancel stops the edit.
class SeriesScopeChooser {
 public:
  virtual ~SeriesScopeChooser() = default;
  // kJustThisOne, kAll, kFuture, kPast or kCancel.
  [[nodiscard]] virtual SeriesScope AskChangeScope() = 0;
  // kAll, kFuture, kPast or kCancel.
  [[nodiscard]] virtual SeriesScope AskDeleteScope() = 0;
};

class AppointmentEditor {
 public:
  struct Parts {
    CalendarService& service;
    AppointmentStore& store;
    CalendarOptions& options;  // the working hours and the suggestions
    DayAppointmentList& list;  // the shown day and its selection
    Host& host;
    SeriesScopeChooser& scopes;
    // Read for the sound switch before each edit (the General Options may
    // change it while the page is open); null leaves the service's as it is.
    UserSettings* settings = nullptr;
    ClockStyle clock = ClockStyle::k24Hour;  // of the start-time texts
  };

  // Builds the start-time list; the editor is reset once a day is shown.
  explicit AppointmentEditor(const Parts& parts);

  // The day: loads `date` (or reloads it when it is shown already) and
  // resets the editor. The first day whose list ends at a damaged record is
  // told with message 8005.
  void ShowDay(const Date& date);
  // Reads the working hours again into the start-time list.
  void RebuildStartTimes();

  // What the editor holds.
  [[nodiscard]] const AppointmentDraft& draft() const { return draft_; }
  [[nodiscard]] bool is_new() const { return is_new_; }
  [[nodiscard]] const std::optional<StoredAppointment>& selected() const { return selected_; }
  [[nodiscard]] bool ok_enabled() const { return ok_enabled_; }
  [[nodiscard]] bool delete_enabled() const { return delete_enabled_; }
  [[nodiscard]] bool recurring_on() const { return recurring_on_; }
  [[nodiscard]] bool alarm_on() const { return alarm_on_; }
  [[nodiscard]] bool call_on() const { return call_on_; }
  [[nodiscard]] const std::vector<TimeEntry>& start_times() const { return start_times_; }
  // The chosen entry of start_times(); -1 for none.
  [[nodiscard]] int start_index() const { return start_index_; }

  // Reset (6).
  void Reset();
  // Selects row `row` of the shown day; false (nothing changes) for a row not
  // in use.
  [[nodiscard]] bool SelectRow(int row);
  // The selection one row up (-1) or down (1), showing its page; with nothing
  // selected the first (down) or last (up) visible row. False when nothing
  // was selected.
  [[nodiscard]] bool MoveSelection(int step);
  // Turns the page; a new day resets the editor.
  [[nodiscard]] DayAppointmentList::Turn Turn(bool forward);

  // Entry `index` of the start-time list: start and end become its time
  // (the entry's own time, not its text read back). False for no entry.
  [[nodiscard]] bool ChooseStartTime(int index);
  // A start time not taken from the list (the batch interface): start and
  // end become `start`.
  void SetStart(const TimeOfDay& start);
  // A start time typed into the Starts field, which may lie outside the
  // list (any five-minute slot of the day): start and end become it, and the
  // list entry of that time is the chosen one, none when the list lacks it.
  void TypeStartTime(const TimeOfDay& start);
  void SetEnd(const TimeOfDay& end);
  // The editor's text changed.
  void SetText(std::string text);
  // The text as the text control holds it, taken just before OK or the call
  // toggle: what the control shows is what they work on (a stored text the
  // control could not show byte for byte comes back as shown). Nothing else
  // reacts.
  void TakeText(std::string text) { draft_.text = std::move(text); }
  // The text the call toggle (11) makes: the call prefix added while the
  // toggle is off, removed while it is on. The toggle itself follows the
  // text once it is set.
  [[nodiscard]] std::string CallToggledText() const;
  // Enables OK (command 503).
  void EnableOk() { ok_enabled_ = true; }

  // The recurring toggle (1): true (1044 shown) when the selected single
  // appointment is linked and may not become a series; ask for the rule
  // otherwise.
  [[nodiscard]] bool RecurrenceRefused();
  // The rule the recurring dialog gave: the toggle goes on.
  void SetRule(const RecurrenceRule& rule);
  // The recurring dialog was cancelled: a row without a rule keeps none and
  // the toggle goes off; a series keeps its rule.
  void RuleCancelled();

  // The alarm toggle (2): off clears the alarm, on sets the one chosen.
  void ClearAlarm();
  void SetAlarm(int sound, int lead);

  // OK (7) and Delete (8). `confirm`: a single appointment is deleted only
  // after question 1141 (a delete command with its own number as parameter
  // does not ask). The outcome's `done` says whether anything changed.
  [[nodiscard]] EditOutcome Ok();
  [[nodiscard]] EditOutcome Delete(bool confirm);

  // Asked before each edit: whether a link is being built (every edit is
  // refused then, 1009).
  void set_linking_check(std::function<bool()> linking) { linking_ = std::move(linking); }

  // The texts offered by the suggestions dialog.
  [[nodiscard]] std::vector<std::string> Suggestions() { return options_.Suggestions(); }

 private:
  [[nodiscard]] EditContext Context();
  void AfterEdit(const EditOutcome& outcome);
  void EnableOkWithText();

  CalendarService& service_;
  AppointmentStore& store_;
  CalendarOptions& options_;
  DayAppointmentList& list_;
  std::function<bool()> linking_;
  Host& host_;
  SeriesScopeChooser& scopes_;
  UserSettings* settings_;
  ClockStyle clock_;

  AppointmentDraft draft_;
  std::optional<StoredAppointment> selected_;  // the selected row's appointment
  bool is_new_ = true;
  bool ok_enabled_ = false;
  bool delete_enabled_ = false;
  bool recurring_on_ = false;
  bool alarm_on_ = false;
  bool call_on_ = false;
  std::vector<TimeEntry> start_times_;
  int start_index_ = -1;
  bool damage_told_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_APPOINTMENT_EDITOR_H_
