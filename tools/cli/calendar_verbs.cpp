// tarvok-cli calendar: appointments and recurring appointments.
//
//   calendar add --date D --start T [--end T] --text TEXT [--alarm S --lead MIN]
//                [--repeat TYPE --until D [--every N] [--weekdays mon,..]
//                 [--month-days 1,15,..] [--nth 1:tue,..] [--last fri,..]
//                 [--no-weekends]] [--on-clash cancel|skip|first-free]
//   calendar list --from D --to D
//   calendar change --date D --start T [--new-start T] [--new-end T] [--text TEXT]
//                   [--alarm S|none --lead MIN] [--scope one|all|future|past]
//   calendar delete --date D --start T [--scope all|future|past]
//   calendar free --date D
//   calendar hours --from H --to H
//   calendar alarms --now YYYY-MM-DDTHH:MM
//   calendar week --date D
//   calendar month --date D
//
// Dates are YYYY-MM-DD, times HH:MM on the 24-hour clock. Each verb logs the
// user in and opens the workspace.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/string_ids.h"
#include "calendar/alarm_check.h"
#include "calendar/appointment_editor.h"
#include "calendar/appointment_store.h"
#include "calendar/calendar_export.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_service.h"
#include "calendar/conflict_chooser.h"
#include "calendar/day_appointment_list.h"
#include "calendar/page_grid.h"
#include "calendar/page_texts.h"
#include "calendar/recurrence_rule_form.h"
#include "common/format.h"
#include "common/string_table.h"
#include "dates/date_text.h"
#include "dates/time_text.h"
#include "dates/today.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "session.h"
#include "users/user_name.h"
#include "users/workspace.h"
#include "verbs.h"

namespace tarvok::cli {
namespace {

// --- Arguments ----------------------------------------------------------------

int WeekdayOf(const std::string& name) {
  // Returns 1 for mon through 7 for sun, and 0 when no name matches.
  static const char* names[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
  for (int i = 0; i < 7; ++i) {
    if (SameUserName(name, names[i])) return i + 1;
  }
  return 0;
}

// By default there is no alarm sound and a lead of 0.
struct AlarmChoice {
  int sound = kNoAlarm;
  int lead = 0;
};

// --alarm and --lead; nullopt when not given (or after a problem, which
// args.failed() tells). `allow_none`: "--alarm none" takes the alarm away.
std::optional<AlarmChoice> TakeAlarm(Args& args, bool allow_none) {
  // --lead is taken even when --alarm is absent, so it is never a leftover. It is then reported as
  // a problem on its own.
  std::optional<std::string> alarm = args.Take("--alarm");
  std::optional<int> lead = args.TakeInt("--lead", 0, kMaxAlarmLead);
  if (!alarm) {
    if (lead) args.Problem("--lead goes with --alarm.");
    return std::nullopt;
  }
  // Only a caller passing allow_none (change) accepts "none". In add, "none" reaches ParseInt and
  // fails with the sound message.
  if (allow_none && *alarm == "none") return AlarmChoice{kNoAlarm, 0};
  std::optional<int> sound = ParseInt(*alarm);
  // kNoAlarm given as a number is refused here, and IsValidAlarmSound decides every other number.
  // Without --lead, the lead is 0.
  if (!sound || *sound == kNoAlarm || !IsValidAlarmSound(*sound)) {
    args.Problem("--alarm takes 0 (no sound) or 3 to 7 (Alarm1 to Alarm5).");
    return std::nullopt;
  }
  return AlarmChoice{*sound, lead.value_or(0)};
}

// The --repeat options into a rule starting on `start`; false when there is
// no --repeat (or after a problem, which args.failed() tells).
bool TakeRule(Args& args, const Date& start, RecurrenceRule* rule) {
  // Every rule option is taken before any check, so none is left over whatever fails. --until
  // becomes required only when --repeat is given.
  std::optional<int> type =
      args.TakeChoice("--repeat", {
                                      {"daily", kRuleDaily},
                                      {"weekly", kRuleWeekly},
                                      {"monthly-dates", kRuleMonthlyDates},
                                      {"monthly-dates-last", kRuleMonthlyDatesAndLast},
                                      {"monthly-days", kRuleMonthlyWeekdays},
                                      {"yearly", kRuleYearly},
                                  });
  std::optional<std::string> every = args.Take("--every");
  std::optional<std::string> weekdays = args.Take("--weekdays");
  std::optional<std::string> month_days = args.Take("--month-days");
  std::optional<std::string> nth = args.Take("--nth");
  std::optional<std::string> last = args.Take("--last");
  const bool no_weekends = args.TakeFlag("--no-weekends");
  std::optional<Date> until =
      args.TakeDate("--until", type.has_value() ? Need::kRequired : Need::kOptional);
  // failed() is sticky, so a problem found earlier by the verb also stops rule building here.
  if (args.failed()) return false;
  if (!type) {
    // Rule options without --repeat are a problem even though nothing else is wrong.
    if (every || weekdays || month_days || nth || last || no_weekends || until) {
      args.Problem("The rule's options go with --repeat.");
    }
    return false;
  }
  rule->type = static_cast<int8_t>(*type);
  rule->weekends = no_weekends ? kWeekendsSkipped : kWeekendsIncluded;
  std::optional<int> interval = every ? ParseInt(*every) : std::optional<int>(1);
  // The comma expression records the problem and then yields false.
  if (!interval) return args.Problem("--every takes a number."), false;
  // Out of bounds: the rule check names the bounds.
  rule->interval = static_cast<uint8_t>(*interval >= 1 && *interval <= 255 ? *interval : 0);
  rule->set_start(start);
  // until holds a value here: it was required once type was set, and failed() was checked above.
  rule->set_end(*until);
  if (weekdays) {
    if (rule->type != kRuleWeekly)
      return args.Problem("--weekdays goes with --repeat weekly."), false;
    for (const std::string& name : SplitList(*weekdays)) {
      int day = WeekdayOf(name);
      if (day == 0) return args.Problem("Unknown week day \"" + name + "\" (mon .. sun)."), false;
      // The weekday numbers from WeekdayOf (1 = mon) go straight into the rule.
      rule->SetWeekday(day, true);
    }
  }
  if (month_days) {
    if (rule->type != kRuleMonthlyDates && rule->type != kRuleMonthlyDatesAndLast) {
      args.Problem("--month-days goes with --repeat monthly-dates or monthly-dates-last.");
      return false;
    }
    // "1,15" marks days 1 and 15. An empty element such as in "1,,15" fails ParseInt and is
    // refused.
    for (const std::string& text : SplitList(*month_days)) {
      std::optional<int> day = ParseInt(text);
      if (!day || *day < 1 || *day > 31) {
        return args.Problem("--month-days takes days 1 to 31."), false;
      }
      rule->SetMonthDay(*day, true);
    }
  }
  if (nth || last) {
    if (rule->type != kRuleMonthlyWeekdays) {
      return args.Problem("--nth and --last go with --repeat monthly-days."), false;
    }
    for (const std::string& entry : nth ? SplitList(*nth) : std::vector<std::string>()) {
      size_t colon = entry.find(':');
      // With no colon, substr(0, npos) is the whole entry and day stays 0, so the entry is
      // refused.
      std::optional<int> row = ParseInt(entry.substr(0, colon));
      int day = colon == std::string::npos ? 0 : WeekdayOf(entry.substr(colon + 1));
      if (!row || *row < 1 || *row > 4 || day == 0) {
        args.Problem("--nth takes entries N:DAY with N 1 to 4 and DAY mon .. sun.");
        return false;
      }
      // N is 1-based on the command line and 0-based in the rule, so "2:tue" becomes
      // SetNthWeekday(1, 2, true).
      rule->SetNthWeekday(*row - 1, day, true);
    }
    for (const std::string& name : last ? SplitList(*last) : std::vector<std::string>()) {
      int day = WeekdayOf(name);
      if (day == 0) return args.Problem("Unknown week day \"" + name + "\" (mon .. sun)."), false;
      rule->SetLastWeekday(day, true);
    }
  }
  return true;
}

// --scope of a series change (one|all|future|past) or delete
// (all|future|past).
std::optional<SeriesScope> TakeScope(Args& args, SeriesScope fallback, bool one_allowed) {
  // Two choice lists let delete refuse "one", and the message then names only all, future and
  // past.
  std::optional<int> scope =
      one_allowed
          ? args.TakeChoice("--scope", {{"one", static_cast<int>(SeriesScope::kJustThisOne)},
                                        {"all", static_cast<int>(SeriesScope::kAll)},
                                        {"future", static_cast<int>(SeriesScope::kFuture)},
                                        {"past", static_cast<int>(SeriesScope::kPast)}})
          : args.TakeChoice("--scope", {{"all", static_cast<int>(SeriesScope::kAll)},
                                        {"future", static_cast<int>(SeriesScope::kFuture)},
                                        {"past", static_cast<int>(SeriesScope::kPast)}});
  // This also returns nullopt after an earlier problem; callers check failed() before they
  // dereference.
  if (args.failed()) return std::nullopt;
  // When --scope is absent, the fallback applies: change passes kJustThisOne and delete passes
  // kAll.
  return scope ? static_cast<SeriesScope>(*scope) : fallback;
}

// --- The clash dialog of the batch interface ------------------------------

class CliChooser : public ConflictChooser {
 public:
  enum class Mode { kCancel, kSkip, kFirstFree };
  CliChooser(Mode mode, const NationalSettings& national) : mode_(mode), national_(national) {}

  // The clash and the free times are printed to stderr, then the mode answers. Skip is used only
  // when skip_allowed, and first-free only when some free time exists. Every other case cancels;
  // for example, first-free with an empty free_times list cancels.
  ConflictAnswer AskConflict(bool skip_allowed, const Date& date, const TimeOfDay& wanted,
                             const std::vector<TimeEntry>& free_times) override {
    std::fprintf(stderr, "Conflicting Appointment: an appointment already starts at %s on %s.\n",
                 TimeText(national_.clock_style, wanted).c_str(),
                 ShortDateText(national_.date_order, date).c_str());
    std::string list;
    for (const TimeEntry& entry : free_times) list += " " + entry.text;
    std::fprintf(stderr, "Free Time:%s\n", list.c_str());
    switch (mode_) {
      case Mode::kSkip:
        if (skip_allowed) return {kConflictSkip, {}};
        break;
      case Mode::kFirstFree:
        if (!free_times.empty()) return {kConflictChosen, free_times.front().time};
        break;
      case Mode::kCancel:
        break;
    }
    return {kConflictCancel, {}};
  }

 private:
  Mode mode_;
  // Held by value, so it is a copy of the settings passed in.
  NationalSettings national_;
};

// HH:MM as the verbs take it, whatever the clock style.
std::string TimeLabel(const TimeOfDay& time) { return TimeText(ClockStyle::k24Hour, time); }

// The scope questions of a series, answered by --scope.
class CliScopes final : public SeriesScopeChooser {
 public:
  // The same --scope answers both the change question and the delete question.
  explicit CliScopes(SeriesScope scope) : scope_(scope) {}
  SeriesScope AskChangeScope() override { return scope_; }
  SeriesScope AskDeleteScope() override { return scope_; }

 private:
  SeriesScope scope_;
};

// The user logged in, the workspace open, and the day page's editor over its
// Calendar module: the verbs follow the editor's rules. Clashes are answered
// as --on-clash says, the scope of a series as --scope says.
struct OpenCalendar {
  // 0, or 1 after a message.
  int Open(Context& context, CliChooser::Mode mode, SeriesScope scope = SeriesScope::kCancel) {
    // An error from OpenSession is returned as is, and the members after session stay empty.
    if (int e = OpenSession(context, &session)) return e;
    Workspace& workspace = *session.workspace;
    chooser.emplace(mode, context.national);
    scopes.emplace(scope);
    module = workspace.Find<CalendarModule>();
    // The module keeps a pointer into chooser, so the destructor must clear it before chooser is
    // destroyed.
    module->set_chooser(&*chooser);
    module->service().set_clock_style(context.national.clock_style);
    // chooser and scopes are emplaced above because the editor is built from *scopes, and the
    // module is handed the chooser.
    editor.emplace(AppointmentEditor::Parts{module->service(), module->store(), module->options(),
                                            list, *context.host, *scopes, &workspace.settings(),
                                            context.national.clock_style});
    return 0;
  }
  // The destructor body runs before the members are destroyed, so the workspace is still open when
  // the chooser pointer is cleared.
  ~OpenCalendar() {
    if (module != nullptr) module->set_chooser(nullptr);
  }

  // Shows `date` and selects the appointment starting at `start` there. 0,
  // or 1 after a message.
  int Select(const Date& date, const TimeOfDay& start) {
    editor->ShowDay(date);
    std::optional<StoredAppointment> at = module->store().FindAt(date, start);
    // Fails both when the store has no appointment at that start and when the editor cannot select
    // its row.
    if (!at || !editor->SelectRow(list.RowOf(at->record.start))) {
      return Fail(Format("No appointment starts at %s on %d-%02d-%02d.", TimeLabel(start).c_str(),
                         date.year, date.month, date.day));
    }
    return 0;
  }

  // Members are destroyed in reverse order, so editor goes first and session last, outliving
  // everything built from it.
  Session session;
  std::optional<CliChooser> chooser;
  std::optional<CliScopes> scopes;
  CalendarModule* module = nullptr;
  DayAppointmentList list;
  std::optional<AppointmentEditor> editor;
};

// --- The verbs ------------------------------------------------------------

int Add(Context& context) {
  Args& args = context.args;
  std::optional<Date> date = args.TakeDate("--date", Need::kRequired);
  std::optional<TimeOfDay> start = args.TakeTime("--start", Need::kRequired);
  std::optional<TimeOfDay> end = args.TakeTime("--end");
  std::optional<std::string> text = args.Take("--text");
  // --text is taken as optional, so its requirement is stated here. Skipping the message after a
  // problem keeps the first message as the one printed.
  if (!args.failed() && !text) args.Problem("--text TEXT is needed.");
  std::optional<AlarmChoice> alarm = TakeAlarm(args, false);
  RecurrenceRule rule;
  // A rule needs its start date, so without a valid --date no rule options are taken. failed() is
  // already set in that case.
  const bool recurring = date && TakeRule(args, *date, &rule);
  std::optional<int> mode = args.TakeChoice(
      "--on-clash", {{"cancel", static_cast<int>(CliChooser::Mode::kCancel)},
                     {"skip", static_cast<int>(CliChooser::Mode::kSkip)},
                     {"first-free", static_cast<int>(CliChooser::Mode::kFirstFree)}});
  // Checking failed() first keeps NoLeftover from running after a problem.
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenCalendar calendar;
  // Without --on-clash, a clash cancels the store.
  if (int e = calendar.Open(context, static_cast<CliChooser::Mode>(mode.value_or(
                                         static_cast<int>(CliChooser::Mode::kCancel)))))
    return e;
  AppointmentEditor& editor = *calendar.editor;
  // date, start and text hold values here because failed() is false. The steps follow the dialog:
  // show the day, fill the fields, enable OK, then press it.
  editor.ShowDay(*date);
  editor.SetStart(*start);
  if (end) editor.SetEnd(*end);
  editor.SetText(*text);
  if (alarm) editor.SetAlarm(alarm->sound, alarm->lead);
  if (recurring) editor.SetRule(rule);
  editor.EnableOk();
  EditOutcome outcome = editor.Ok();
  if (!outcome.done) return 1;
  if (recurring) {
    std::printf("Stored %d occurrences.\n", outcome.stored);
  } else {
    // outcome.time is printed instead of --start because a first-free answer can move the
    // appointment.
    std::printf("Stored at %s.\n", TimeLabel(outcome.time).c_str());
  }
  return 0;
}

int List(Context& context) {
  Args& args = context.args;
  std::optional<Date> from = args.TakeDate("--from", Need::kRequired);
  std::optional<Date> to = args.TakeDate("--to", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  // A range whose start is after its end is refused before the session is opened.
  if (DayNumber(*from) > DayNumber(*to)) return Fail(std::string(String(kStrStartAfterEnd)));

  Session open;
  if (int e = OpenSession(context, &open)) return e;
  CalendarModule& calendar = *open.workspace->Find<CalendarModule>();
  const std::vector<std::string> fields = CalendarFieldNames();
  bool damaged = false;
  Date day = *from;
  // NextDay advances day and returns its number. The loop stops past --to or when the number turns
  // negative. For example, 2024-03-30 to 2024-04-01 walks three days.
  for (int n = DayNumber(day); n >= 0 && n <= DayNumber(*to); n = NextDay(&day)) {
    for (const StoredAppointment& a : calendar.store().ReadDay(day)) {
      std::string line;
      // Each record is written as a comma-separated line with '"' as the quote character. One line
      // that fails aborts the whole listing.
      if (!CalendarDataLine(a.record, a.text, fields, ',', '"', context.national, &line)) {
        return Fail("An appointment's line is too long.");
      }
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
    // What lies behind damage cannot be listed: the list says so, once.
    if (calendar.list().walk_hit_damage() && !damaged) {
      damaged = true;
      // The message is given once, but the later days are still listed; the exit code is 1.
      context.host->Inform(kStrListEndsAtDamage);
    }
  }
  return damaged ? 1 : 0;
}

int Change(Context& context) {
  Args& args = context.args;
  std::optional<Date> date = args.TakeDate("--date", Need::kRequired);
  std::optional<TimeOfDay> start = args.TakeTime("--start", Need::kRequired);
  std::optional<TimeOfDay> new_start = args.TakeTime("--new-start");
  std::optional<TimeOfDay> new_end = args.TakeTime("--new-end");
  std::optional<std::string> text = args.Take("--text");
  std::optional<AlarmChoice> alarm = TakeAlarm(args, true);
  std::optional<SeriesScope> scope = TakeScope(args, SeriesScope::kJustThisOne, true);
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenCalendar calendar;
  // A clash during a change is always cancelled; --on-clash is not offered here.
  if (int e = calendar.Open(context, CliChooser::Mode::kCancel, *scope)) return e;
  if (int e = calendar.Select(*date, *start)) return e;
  AppointmentEditor& editor = *calendar.editor;
  if (new_start) editor.SetStart(*new_start);
  if (new_end) editor.SetEnd(*new_end);
  if (text) editor.SetText(*text);
  if (alarm) {
    // kNoAlarm comes only from "--alarm none", and it clears the alarm instead of setting one.
    if (alarm->sound == kNoAlarm) {
      editor.ClearAlarm();
    } else {
      editor.SetAlarm(alarm->sound, alarm->lead);
    }
  }
  editor.EnableOk();
  EditOutcome outcome = editor.Ok();
  if (!outcome.done) return 1;
  std::printf("Changed %d appointment%s.\n", outcome.stored, outcome.stored == 1 ? "" : "s");
  return 0;
}

int Delete(Context& context) {
  Args& args = context.args;
  std::optional<Date> date = args.TakeDate("--date", Need::kRequired);
  std::optional<TimeOfDay> start = args.TakeTime("--start", Need::kRequired);
  std::optional<SeriesScope> scope = TakeScope(args, SeriesScope::kAll, false);
  if (args.failed() || !NoLeftover(args)) return 1;

  OpenCalendar calendar;
  if (int e = calendar.Open(context, CliChooser::Mode::kCancel, *scope)) return e;
  if (int e = calendar.Select(*date, *start)) return e;
  // The delete runs already confirmed, and the scope question is answered by --scope.
  EditOutcome outcome = calendar.editor->Delete(/*confirm=*/true);
  if (!outcome.done) return 1;
  std::printf("Deleted %d appointment%s.\n", outcome.removed, outcome.removed == 1 ? "" : "s");
  return 0;
}

int Free(Context& context) {
  Args& args = context.args;
  std::optional<Date> date = args.TakeDate("--date", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  OpenCalendar calendar;
  if (int e = calendar.Open(context, CliChooser::Mode::kCancel)) return e;
  // Prints each free time's text as the service formats it, one per line.
  for (const TimeEntry& entry : calendar.module->service().FreeTimes(*date)) {
    std::printf("%s\n", entry.text.c_str());
  }
  return 0;
}

int Hours(Context& context) {
  Args& args = context.args;
  std::optional<int> from = args.TakeInt("--from", 0, 23, Need::kRequired);
  std::optional<int> to = args.TakeInt("--to", 0, 23, Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  Session open;
  if (int e = OpenSession(context, &open)) return e;
  CalendarOptions& options = open.workspace->Find<CalendarModule>()->options();
  // Hours are 0..23 each. Their order is not compared here; WriteWorkingHours receives them as
  // given.
  if (!options.WriteWorkingHours({*from, *to})) return Fail("toremin.op cannot be written.");
  return 0;
}

// "YYYY-MM-DDTHH:MM" inside the calendar's years.
std::optional<Moment> ParseMoment(const std::string& text) {
  // The text is split at the first 'T', so "2024-05-01T09:30" gives a date and a time.
  const size_t t = text.find('T');
  if (t == std::string::npos) return std::nullopt;
  std::optional<Date> date = ParseIsoDate(text.substr(0, t));
  std::optional<TimeOfDay> time = ParseTime(text.substr(t + 1));
  // The same year range as TakeDate applies, via a negative DayNumber.
  if (!date || !time || DayNumber(*date) < 0) return std::nullopt;
  return Moment{*date, *time};
}

// One run of the organizer's alarm duty at --now: the first check of a run
// (from the last-seen moment in the registry), the alarms it shows cleared,
// and the moment recorded as the organizer records it when it closes.
int Alarms(Context& context) {
  Args& args = context.args;
  std::optional<std::string> now_text = args.Take("--now", Need::kRequired);
  std::optional<Moment> now;
  // The assignment inside the condition keeps the parsed moment. The problem is raised only when
  // --now was present but malformed.
  if (now_text && !(now = ParseMoment(*now_text))) {
    args.Problem("--now takes a moment YYYY-MM-DDTHH:MM inside the calendar's years.");
  }
  if (args.failed() || !NoLeftover(args)) return 1;

  Session open;
  // now holds a value here because --now was required and failed() is false. The clock is fixed,
  // with seconds 0, before StartSession so that the session starts at that moment.
  const int hour24 = To24Hour(now->time);
  open.clock.Fix({now->date.year, now->date.month, now->date.day, hour24, now->time.minute, 0});
  if (int e = StartSession(context, &open)) return e;
  (void)open.today.SetFixed(now->date);  // --now names the day, even for the sample user
  open.workspace->Open();
  CalendarModule& calendar = *open.workspace->Find<CalendarModule>();

  // The order matters: collect the due alarms, print them, clear them, then record the moment.
  AlarmCheck check(calendar);
  AlarmCollection due = check.Collect();
  const ClockStyle clock = context.national.clock_style;
  for (const DueAlarm& alarm : due.alarms) {
    // The text as its cell line shows it, without the time in front.
    std::string text;
    if (std::optional<StoredAppointment> found = calendar.store().FindAt(alarm.date, alarm.start))
      text = CellLine(*found, clock).substr(TimeText(clock, alarm.start).size() + 1);
    std::printf("- %s - [ %s ]\t%s\n", ShortDateText(context.national.date_order, alarm.date).c_str(),
                TimeText(clock, alarm.start).c_str(), text.c_str());
  }
  // cut marks a collection that did not take every due alarm.
  if (due.cut) std::fprintf(stderr, "More alarms are due: the next check shows them.\n");
  // Clear reports success as 1.
  const bool cleared = check.Clear(due) == 1;
  if (!cleared) context.host->Inform(kStrAlarmNotCleared);
  const bool recorded = open.workspace->RecordLastMoment();
  // The exit code is 0 only when the alarms were cleared and the moment was recorded.
  return cleared && recorded ? 0 : 1;
}

// The cells of a page as text: each day's heading, then its lines indented.
void PrintCell(const std::string& heading, AppointmentStore& store, const Date& date,
               ClockStyle clock) {
  std::printf("%s\n", heading.c_str());
  for (const std::string& line : CellLines(store, date, clock)) std::printf("  %s\n", line.c_str());
}

int Week(Context& context) {
  Args& args = context.args;
  std::optional<Date> date = args.TakeDate("--date", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  Session open;
  if (int e = OpenSession(context, &open)) return e;
  AppointmentStore& store = open.workspace->Find<CalendarModule>()->store();
  // WeekStart gives the week's Monday. A cell that WeekCellDate cannot place yields nullopt and is
  // skipped.
  const Date monday = WeekStart(*date);
  std::printf("%s\n", WeekTitle(context.national.date_order, monday).c_str());
  for (int cell = 0; cell < 7; ++cell) {
    if (std::optional<Date> day = WeekCellDate(monday, cell))
      PrintCell(WeekCellHeading(*day), store, *day, context.national.clock_style);
  }
  return 0;
}

int Month(Context& context) {
  Args& args = context.args;
  std::optional<Date> date = args.TakeDate("--date", Need::kRequired);
  if (args.failed() || !NoLeftover(args)) return 1;
  Session open;
  if (int e = OpenSession(context, &open)) return e;
  AppointmentStore& store = open.workspace->Find<CalendarModule>()->store();
  std::printf("%s\n", MonthTitle(date->year, date->month).c_str());
  // Each day from 1 to the month's length is printed, with its number as the heading.
  for (int day = 1; day <= MonthLength(date->year, date->month); ++day) {
    PrintCell(Format("%d", day), store, {date->year, date->month, day},
              context.national.clock_style);
  }
  return 0;
}

int Run(Context& context) {
  // The action is the first entry not starting with "--", taken before any option.
  std::optional<std::string> what = context.args.TakePositional();
  if (!what) return Fail("calendar needs add, list, change, delete, free, hours, alarms, week or month.");
  if (*what == "add") return Add(context);
  if (*what == "list") return List(context);
  if (*what == "change") return Change(context);
  if (*what == "delete") return Delete(context);
  if (*what == "free") return Free(context);
  if (*what == "hours") return Hours(context);
  if (*what == "alarms") return Alarms(context);
  if (*what == "week") return Week(context);
  if (*what == "month") return Month(context);
  return Fail("calendar: unknown action \"" + *what +
              "\" (add, list, change, delete, free, hours, alarms, week or month).");
}

}  // namespace

std::vector<Verb> CalendarVerbs() {
  // The single entry pairs the verb name and its usage text with Run as the handler.
  return {{"calendar",
           "calendar add|list|change|delete|free|hours|alarms|week|month ...   appointments\n"
           "    calendar add --date D --start T [--end T] --text TEXT [--alarm 0|3..7 --lead MIN]\n"
           "        [--repeat daily|weekly|monthly-dates|monthly-dates-last|monthly-days|yearly\n"
           "         --until D [--every N] [--weekdays mon,..] [--month-days 1,15,..]\n"
           "         [--nth 1:tue,..] [--last fri,..] [--no-weekends]]\n"
           "        [--on-clash cancel|skip|first-free]\n"
           "    calendar list --from D --to D\n"
           "    calendar change --date D --start T [--new-start T] [--new-end T] [--text TEXT]\n"
           "        [--alarm 0|3..7|none --lead MIN] [--scope one|all|future|past]\n"
           "    calendar delete --date D --start T [--scope all|future|past]\n"
           "        (a single appointment is deleted only with --yes)\n"
           "    calendar free --date D\n"
           "    calendar hours --from H --to H\n"
           "    calendar alarms --now YYYY-MM-DDTHH:MM   one alarm check at that moment: prints\n"
           "        each due alarm as \"- DATE - [ TIME ]<tab>TEXT\", clears it and records the moment\n"
           "    calendar week --date D    the week page (from its Monday): each day and its lines\n"
           "    calendar month --date D   the month page: each day and its lines\n"
           "    dates YYYY-MM-DD, times HH:MM on the 24-hour clock",
           &Run}};
}

}  // namespace tarvok::cli
