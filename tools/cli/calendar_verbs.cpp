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
//
// Dates are YYYY-MM-DD, times HH:MM on the 24-hour clock. Each verb logs the
// user in and opens the workspace.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/appointment_store.h"
#include "calendar/calendar_export.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_service.h"
#include "calendar/conflict_chooser.h"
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

std::optional<Date> DateArg(Args& args, const std::string& name, bool required, int* error) {
  std::optional<std::string> text = args.Take(name);
  if (!text) {
    if (required) *error = Fail(name + " YYYY-MM-DD is needed.");
    return std::nullopt;
  }
  std::optional<Date> date = ParseIsoDate(*text);
  if (!date) {
    *error = Fail(name + " takes a date YYYY-MM-DD, not \"" + *text + "\".");
    return std::nullopt;
  }
  if (DayNumber(*date) < 0) {
    *error = Fail(Format("%s %s is not a day between %d-01-01 and %d-12-31.", name.c_str(),
                         text->c_str(), kYearBase, kLastYear));
    return std::nullopt;
  }
  return date;
}

std::optional<TimeOfDay> ParseTime(const std::string& text) {
  int hour = -1, minute = -1;
  char extra;
  if (std::sscanf(text.c_str(), "%2d:%2d%c", &hour, &minute, &extra) != 2) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  return From24Hour(hour, minute);
}

std::optional<TimeOfDay> TimeArg(Args& args, const std::string& name, bool required, int* error) {
  std::optional<std::string> text = args.Take(name);
  if (!text) {
    if (required) *error = Fail(name + " HH:MM is needed.");
    return std::nullopt;
  }
  std::optional<TimeOfDay> time = ParseTime(*text);
  if (!time)
    *error = Fail(name + " takes a time HH:MM from 00:00 to 23:59, not \"" + *text + "\".");
  return time;
}

std::optional<int> IntArg(const std::string& text) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < -100000 || value > 100000) return std::nullopt;
  return static_cast<int>(value);
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  return parts;
}

int WeekdayOf(const std::string& name) {
  static const char* names[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
  for (int i = 0; i < 7; ++i) {
    if (SameUserName(name, names[i])) return i + 1;
  }
  return 0;
}

// --alarm and --lead into the draft. 0, or 1 after a message.
int AlarmArgs(Args& args, AppointmentDraft* draft, bool allow_none) {
  std::optional<std::string> alarm = args.Take("--alarm");
  std::optional<std::string> lead = args.Take("--lead");
  if (!alarm) {
    if (lead) return Fail("--lead goes with --alarm.");
    return 0;
  }
  if (allow_none && *alarm == "none") {
    draft->alarm_sound = kNoAlarm;
    draft->alarm_lead = 0;
    return 0;
  }
  std::optional<int> sound = IntArg(*alarm);
  if (!sound || *sound == kNoAlarm || !IsValidAlarmSound(*sound)) {
    return Fail("--alarm takes 0 (no sound) or 3 to 7 (Alarm1 to Alarm5).");
  }
  std::optional<int> minutes = lead ? IntArg(*lead) : std::optional<int>(0);
  if (!minutes || *minutes < 0 || *minutes > kMaxAlarmLead) {
    return Fail("--lead takes 0 to 59 minutes.");
  }
  draft->alarm_sound = *sound;
  draft->alarm_lead = *minutes;
  return 0;
}

// The --repeat options into a rule starting on `start`. 0, or 1 after a
// message.
int RuleArgs(Args& args, const Date& start, RecurrenceRule* rule) {
  std::optional<std::string> repeat = args.Take("--repeat");
  std::optional<std::string> every = args.Take("--every");
  std::optional<std::string> weekdays = args.Take("--weekdays");
  std::optional<std::string> month_days = args.Take("--month-days");
  std::optional<std::string> nth = args.Take("--nth");
  std::optional<std::string> last = args.Take("--last");
  const bool no_weekends = args.TakeFlag("--no-weekends");
  int error = 0;
  std::optional<Date> until = DateArg(args, "--until", repeat.has_value(), &error);
  if (error) return error;
  if (!repeat) {
    if (every || weekdays || month_days || nth || last || no_weekends || until) {
      return Fail("The rule's options go with --repeat.");
    }
    return 0;
  }
  static const std::pair<const char*, int> kTypes[] = {
      {"daily", kRuleDaily},
      {"weekly", kRuleWeekly},
      {"monthly-dates", kRuleMonthlyDates},
      {"monthly-dates-last", kRuleMonthlyDatesAndLast},
      {"monthly-days", kRuleMonthlyWeekdays},
      {"yearly", kRuleYearly},
  };
  rule->type = kRuleNone;
  for (const auto& [name, type] : kTypes) {
    if (*repeat == name) rule->type = static_cast<int8_t>(type);
  }
  if (rule->type == kRuleNone) {
    return Fail(
        "--repeat takes daily, weekly, monthly-dates, monthly-dates-last, monthly-days "
        "or yearly.");
  }
  rule->weekends = no_weekends ? kWeekendsSkipped : kWeekendsIncluded;
  std::optional<int> interval = every ? IntArg(*every) : std::optional<int>(1);
  if (!interval) return Fail("--every takes a number.");
  // Out of bounds: the rule check names the bounds.
  rule->interval = static_cast<uint8_t>(*interval >= 1 && *interval <= 255 ? *interval : 0);
  rule->set_start(start);
  rule->set_end(*until);
  if (weekdays) {
    if (rule->type != kRuleWeekly) return Fail("--weekdays goes with --repeat weekly.");
    for (const std::string& name : Split(*weekdays)) {
      int day = WeekdayOf(name);
      if (day == 0) return Fail("Unknown week day \"" + name + "\" (mon .. sun).");
      rule->SetWeekday(day, true);
    }
  }
  if (month_days) {
    if (rule->type != kRuleMonthlyDates && rule->type != kRuleMonthlyDatesAndLast) {
      return Fail("--month-days goes with --repeat monthly-dates or monthly-dates-last.");
    }
    for (const std::string& text : Split(*month_days)) {
      std::optional<int> day = IntArg(text);
      if (!day || *day < 1 || *day > 31) return Fail("--month-days takes days 1 to 31.");
      rule->SetMonthDay(*day, true);
    }
  }
  if (nth || last) {
    if (rule->type != kRuleMonthlyWeekdays)
      return Fail("--nth and --last go with --repeat monthly-days.");
    for (const std::string& entry : nth ? Split(*nth) : std::vector<std::string>()) {
      size_t colon = entry.find(':');
      std::optional<int> row = IntArg(entry.substr(0, colon));
      int day = colon == std::string::npos ? 0 : WeekdayOf(entry.substr(colon + 1));
      if (!row || *row < 1 || *row > 4 || day == 0) {
        return Fail("--nth takes entries N:DAY with N 1 to 4 and DAY mon .. sun.");
      }
      rule->SetNthWeekday(*row - 1, day, true);
    }
    for (const std::string& name : last ? Split(*last) : std::vector<std::string>()) {
      int day = WeekdayOf(name);
      if (day == 0) return Fail("Unknown week day \"" + name + "\" (mon .. sun).");
      rule->SetLastWeekday(day, true);
    }
  }
  return 0;
}

// --- The clash dialog of the batch interface ------------------------------

class CliChooser : public ConflictChooser {
 public:
  enum class Mode { kCancel, kSkip, kFirstFree };
  CliChooser(Mode mode, const NationalSettings& national) : mode_(mode), national_(national) {}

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
  NationalSettings national_;
};

// The user logged in, the workspace open and its Calendar module answering
// clashes as --on-clash says.
struct OpenCalendar {
  // 0, or 1 after a message.
  int Open(Context& context, CliChooser::Mode mode) {
    if (int e = OpenSession(context, &session)) return e;
    Workspace& workspace = *session.workspace;
    chooser.emplace(mode, context.national);
    module = workspace.Find<CalendarModule>();
    module->set_chooser(&*chooser);
    service = &module->service();
    store = &module->store();
    service->set_sound_on(workspace.settings().SoundOn());
    service->set_clock_style(context.national.clock_style);
    return 0;
  }
  ~OpenCalendar() {
    if (module != nullptr) module->set_chooser(nullptr);
  }

  Session session;
  std::optional<CliChooser> chooser;
  CalendarModule* module = nullptr;
  AppointmentStore* store = nullptr;
  CalendarService* service = nullptr;
};

// HH:MM as the verbs take it, whatever the clock style.
std::string TimeLabel(const TimeOfDay& time) { return TimeText(ClockStyle::k24Hour, time); }

// --- The verbs ------------------------------------------------------------

// The day and start time an action names (--date, --start). 0, or 1 after a
// message.
int WhereArgs(Args& args, Date* date, TimeOfDay* start) {
  int error = 0;
  std::optional<Date> day = DateArg(args, "--date", true, &error);
  if (error) return error;
  std::optional<TimeOfDay> time = TimeArg(args, "--start", true, &error);
  if (error) return error;
  *date = *day;
  *start = *time;
  return 0;
}

int Add(Context& context) {
  Args& args = context.args;
  Date date;
  TimeOfDay start;
  if (int e = WhereArgs(args, &date, &start)) return e;
  int error = 0;
  std::optional<TimeOfDay> end = TimeArg(args, "--end", false, &error);
  if (error) return error;
  std::optional<std::string> text = args.Take("--text");
  if (!text) return Fail("--text TEXT is needed.");
  AppointmentDraft draft;
  draft.start = start;
  draft.end = end.value_or(start);
  draft.text = *text;
  if (int e = AlarmArgs(args, &draft, false)) return e;
  if (int e = RuleArgs(args, date, &draft.rule)) return e;
  std::string clash = args.Take("--on-clash").value_or("cancel");
  CliChooser::Mode mode;
  if (clash == "cancel") {
    mode = CliChooser::Mode::kCancel;
  } else if (clash == "skip") {
    mode = CliChooser::Mode::kSkip;
  } else if (clash == "first-free") {
    mode = CliChooser::Mode::kFirstFree;
  } else {
    return Fail("--on-clash takes cancel, skip or first-free.");
  }
  if (!NoLeftover(args)) return 1;

  OpenCalendar calendar;
  if (int e = calendar.Open(context, mode)) return e;
  EditOutcome outcome = calendar.service->StoreNew({date}, draft);
  if (!outcome.done) return 1;
  if (draft.rule.recurring()) {
    std::printf("Stored %d occurrences.\n", outcome.stored);
  } else {
    std::printf("Stored at %s.\n", TimeLabel(outcome.time).c_str());
  }
  return 0;
}

int List(Context& context) {
  Args& args = context.args;
  int error = 0;
  std::optional<Date> from = DateArg(args, "--from", true, &error);
  if (error) return error;
  std::optional<Date> to = DateArg(args, "--to", true, &error);
  if (error) return error;
  if (!NoLeftover(args)) return 1;
  if (DayNumber(*from) > DayNumber(*to)) return Fail(std::string(String(kStrStartAfterEnd)));

  Session open;
  if (int e = OpenSession(context, &open)) return e;
  AppointmentStore& store = open.workspace->Find<CalendarModule>()->store();
  const std::vector<std::string> fields = CalendarFieldNames();
  Date day = *from;
  for (int n = DayNumber(day); n >= 0 && n <= DayNumber(*to); n = NextDay(&day)) {
    for (const StoredAppointment& a : store.ReadDay(day)) {
      std::string line;
      if (!CalendarDataLine(a.record, a.text, fields, ',', '"', context.national, &line)) {
        return Fail("An appointment's line is too long.");
      }
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
  }
  return 0;
}

// The appointment at --date/--start. 0, or 1 after a message.
int Find(OpenCalendar& calendar, const Date& date, const TimeOfDay& start,
         StoredAppointment* found) {
  std::optional<StoredAppointment> at = calendar.store->FindAt(date, start);
  if (!at) {
    return Fail(Format("No appointment starts at %s on %d-%02d-%02d.", TimeLabel(start).c_str(),
                       date.year, date.month, date.day));
  }
  *found = *at;
  return 0;
}

// --scope of a series change (one|all|future|past) or delete (all|future|past);
// nullopt after a message.
std::optional<SeriesScope> ScopeArg(Args& args, const char* fallback, bool one_allowed) {
  std::string text = args.Take("--scope").value_or(fallback);
  if (one_allowed && text == "one") return SeriesScope::kJustThisOne;
  if (text == "all") return SeriesScope::kAll;
  if (text == "future") return SeriesScope::kFuture;
  if (text == "past") return SeriesScope::kPast;
  Fail(one_allowed ? "--scope takes one, all, future or past."
                   : "--scope takes all, future or past.");
  return std::nullopt;
}

int Change(Context& context) {
  Args& args = context.args;
  Date date;
  TimeOfDay start;
  if (int e = WhereArgs(args, &date, &start)) return e;
  int error = 0;
  std::optional<TimeOfDay> new_start = TimeArg(args, "--new-start", false, &error);
  if (error) return error;
  std::optional<TimeOfDay> new_end = TimeArg(args, "--new-end", false, &error);
  if (error) return error;
  std::optional<std::string> text = args.Take("--text");
  AppointmentDraft changes;
  changes.alarm_sound = -2;  // untouched unless --alarm is given
  if (int e = AlarmArgs(args, &changes, true)) return e;
  std::optional<SeriesScope> scope = ScopeArg(args, "one", /*one_allowed=*/true);
  if (!scope) return 1;
  if (!NoLeftover(args)) return 1;

  OpenCalendar calendar;
  if (int e = calendar.Open(context, CliChooser::Mode::kCancel)) return e;
  StoredAppointment old;
  if (int e = Find(calendar, date, start, &old)) return e;
  AppointmentDraft draft = AppointmentDraft::Of(old);
  // As in the editor: choosing a start time sets the end time to it.
  if (new_start) draft.start = draft.end = *new_start;
  if (new_end) draft.end = *new_end;
  if (text) draft.text = *text;
  if (changes.alarm_sound != -2) {
    draft.alarm_sound = changes.alarm_sound;
    draft.alarm_lead = changes.alarm_lead;
  }
  EditOutcome outcome = calendar.service->Change({date}, old, draft, *scope);
  if (!outcome.done) return 1;
  std::printf("Changed %d appointment%s.\n", outcome.stored, outcome.stored == 1 ? "" : "s");
  return 0;
}

int Delete(Context& context) {
  Args& args = context.args;
  Date date;
  TimeOfDay start;
  if (int e = WhereArgs(args, &date, &start)) return e;
  std::optional<SeriesScope> scope = ScopeArg(args, "all", /*one_allowed=*/false);
  if (!scope) return 1;
  if (!NoLeftover(args)) return 1;

  OpenCalendar calendar;
  if (int e = calendar.Open(context, CliChooser::Mode::kCancel)) return e;
  StoredAppointment old;
  if (int e = Find(calendar, date, start, &old)) return e;
  EditOutcome outcome = calendar.service->Delete({date}, old, /*confirm=*/true, *scope);
  if (!outcome.done) return 1;
  std::printf("Deleted %d appointment%s.\n", outcome.removed, outcome.removed == 1 ? "" : "s");
  return 0;
}

int Free(Context& context) {
  Args& args = context.args;
  int error = 0;
  std::optional<Date> date = DateArg(args, "--date", true, &error);
  if (error) return error;
  if (!NoLeftover(args)) return 1;
  OpenCalendar calendar;
  if (int e = calendar.Open(context, CliChooser::Mode::kCancel)) return e;
  for (const TimeEntry& entry : calendar.service->FreeTimes(*date)) {
    std::printf("%s\n", entry.text.c_str());
  }
  return 0;
}

int Hours(Context& context) {
  Args& args = context.args;
  std::optional<std::string> from_text = args.Take("--from");
  std::optional<std::string> to_text = args.Take("--to");
  if (!from_text || !to_text) return Fail("--from H and --to H are needed.");
  std::optional<int> from = IntArg(*from_text);
  std::optional<int> to = IntArg(*to_text);
  if (!from || !to || *from < 0 || *from > 23 || *to < 0 || *to > 23) {
    return Fail("The working hours are hours 0 to 23.");
  }
  if (!NoLeftover(args)) return 1;
  Session open;
  if (int e = OpenSession(context, &open)) return e;
  CalendarOptions options(open.workspace->fs(), open.workspace->Path(WorkspaceFile::kToreminOp));
  if (!options.WriteWorkingHours({*from, *to})) return Fail("toremin.op cannot be written.");
  return 0;
}

int Run(Context& context) {
  std::optional<std::string> what = context.args.TakePositional();
  if (!what) return Fail("calendar needs add, list, change, delete, free or hours.");
  if (*what == "add") return Add(context);
  if (*what == "list") return List(context);
  if (*what == "change") return Change(context);
  if (*what == "delete") return Delete(context);
  if (*what == "free") return Free(context);
  if (*what == "hours") return Hours(context);
  return Fail("calendar: unknown action \"" + *what +
              "\" (add, list, change, delete, free or hours).");
}

}  // namespace

std::vector<Verb> CalendarVerbs() {
  return {{"calendar",
           "calendar add|list|change|delete|free|hours ...   appointments (see below)\n"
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
           "    dates YYYY-MM-DD, times HH:MM on the 24-hour clock",
           &Run}};
}

}  // namespace tarvok::cli
