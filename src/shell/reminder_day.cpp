/*
 * Builds the Reminder view's one-day overview by asking the workspace's modules for one date's
 * items. Each item becomes a ReminderEntry of text lines, an optional colour swatch and a text
 * colour. GatherReminderDay makes the heading and adds the four panels in a fixed order: Calendar,
 * To Do, Planner, Anniversary. ShowModuleDate works the other way, giving the date to the module
 * whose panel kind it is passed.
 */
#include "shell/reminder_day.h"

#include <cstdio>

#include "anniversary/anniversary_module.h"
#include "calendar/calendar_module.h"
#include "calendar/day_appointment_list.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "dates/date_text.h"
#include "dates/time_text.h"
#include "planner/colour_index.h"
#include "planner/planner_module.h"
#include "todo/todo_module.h"
#include "todo/todo_options.h"

namespace tarvok {
namespace {

std::string Str(int id) { return std::string(String(id)); }

unsigned RgbOf(int index) {
  std::optional<ColourRgb> colour = ColourOf(index);
  // A colour index that ColourOf does not know gives white.
  if (!colour) return 0xffffff;
  // Packs the channels as 0xRRGGBB; red 255, green 128, blue 0 gives 0xff8000.
  return (unsigned{colour->red} << 16) | (unsigned{colour->green} << 8) | colour->blue;
}

// A string-table line without its closing line feed.
std::string LineFormat(int id) {
  // Drops every trailing line feed so the string-table text can be used as a one-line snprintf
  // format.
  std::string format = Str(id);
  while (!format.empty() && format.back() == '\n') format.pop_back();
  return format;
}

// The completion line or the span line of an activity (two-digit years).
std::string TaskSpanText(const TaskRecord& record, DateOrder order) {
  // Every order other than month-first prints the day before the month.
  const bool day_first = order != DateOrder::kMonthFirst;
  auto first = [&](const Date& d) { return day_first ? d.day : d.month; };
  auto second = [&](const Date& d) { return day_first ? d.month : d.day; };
  // The double modulo keeps the two digits non-negative: 2005 gives 05, and a year of -5 gives 95
  // rather than a minus sign.
  auto year = [](const Date& d) { return Format("%02d", ((d.year % 100) + 100) % 100); };
  char line[160];
  // A completed activity shows only its start date; an open one shows both its start and its end.
  if (record.completed()) {
    std::snprintf(line, sizeof line, LineFormat(kStrCompletedOn).c_str(), first(record.start),
                  second(record.start), year(record.start).c_str());
  } else {
    std::snprintf(line, sizeof line, LineFormat(kStrToDoSpan).c_str(), first(record.start),
                  second(record.start), year(record.start).c_str(), first(record.end),
                  second(record.end), year(record.end).c_str());
  }
  // snprintf cuts the text at 159 characters plus the terminator, so a longer line comes back
  // shortened.
  return line;
}

ReminderPanel CalendarPanel(Workspace& workspace, const Date& date, ClockStyle clock) {
  ReminderPanel panel{kCalendarItemKind, Str(kStrTitleCalendar), {}, Str(kStrNoAppointments)};
  CalendarModule* calendar = workspace.Find<CalendarModule>();
  if (calendar == nullptr) return panel;
  for (const StoredAppointment& appointment : calendar->store().ReadDay(date)) {
    // An appointment gives two lines, its row time and its text, with no swatch and black text.
    panel.entries.push_back(
        {{RowTimeText(DayRow::From(appointment), clock), appointment.text}, false, 0, true});
  }
  return panel;
}

ReminderPanel TodoPanel(Workspace& workspace, const Date& date, DateOrder order) {
  ReminderPanel panel{kTodoItemKind, Str(kStrTitleToDo), {}, Str(kStrNoToDoForDay)};
  TodoModule* todo = workspace.Find<TodoModule>();
  if (todo == nullptr) return panel;
  const TodoColours colours = todo->options().ReadColours();
  Date today;
  (void)workspace.today().Get(&today);
  for (const TaskRow& row : todo->store().ReadAll(TaskListMode::kDay, date)) {
    // A negative bar means no colour, and the entry then has no swatch and black text.
    const int bar = BarColour(row.record, today, colours);
    panel.entries.push_back({{row.text, TaskSpanText(row.record, order)},
                             bar >= 0,
                             RgbOf(bar),
                             bar < 0 || BlackTextOn(bar)});
  }
  return panel;
}

ReminderPanel PlannerPanel(Workspace& workspace, const Date& date, DateOrder order) {
  ReminderPanel panel{kPlannerItemKind, Str(kStrTitlePlanner), {}, Str(kStrNoPlannerProjects)};
  PlannerModule* planner = workspace.Find<PlannerModule>();
  if (planner == nullptr) return panel;
  for (const DayProject& day : planner->service().DayProjects(date)) {
    const PlannerProject& project = day.project;
    const std::string line =
        Format("%s-%s  %s", ShortDateText(order, project.start).c_str(),
               ShortDateText(order, project.end).c_str(),
               planner->service().ProjectText(project).c_str());
    const int colour = project.colour;
    // Light colours take black text, the dark ones white.
    const ColourRgb rgb = ColourOf(colour).value_or(ColourRgb{255, 255, 255});
    // Weighs the channels 299, 587 and 114 out of 1000 and compares the sum with 128 per 1000.
    // Yellow (255, 255, 0) gives 225930 and takes black text; pure blue (0, 0, 255) gives 29070
    // and takes white. An unknown colour counts as white and takes black.
    const bool black = rgb.red * 299 + rgb.green * 587 + rgb.blue * 114 > 128000;
    panel.entries.push_back({{line}, true, RgbOf(colour), black});
  }
  return panel;
}

ReminderPanel AnniversaryPanel(Workspace& workspace, const Date& date) {
  ReminderPanel panel{kAnniversaryItemKind, Str(kStrTitleAnniversary), {},
                      Str(kStrNoAnniversary)};
  AnniversaryModule* anniversaries = workspace.Find<AnniversaryModule>();
  if (anniversaries == nullptr) return panel;
  // Reads the whole month and keeps only the anniversaries on the shown day.
  for (const StoredAnniversary& a : anniversaries->store().ReadMonth(date.month)) {
    if (a.record.day == date.day) panel.entries.push_back({{a.text}, false, 0, true});
  }
  return panel;
}

}  // namespace

std::string ReminderHeading(DateOrder order, const Date& shown, const Date& today) {
  if (shown == today) return Str(kStrReminderForToday);
  return Str(kStrReminderFor) + " " + DayMonthNameText(order, shown.day, shown.month);
}

ReminderDay GatherReminderDay(Workspace& workspace, const Date& date,
                              const NationalSettings& national) {
  Date today;
  (void)workspace.today().Get(&today);
  ReminderDay day;
  day.heading = ReminderHeading(national.date_order, date, today);
  day.panels.push_back(CalendarPanel(workspace, date, national.clock_style));
  day.panels.push_back(TodoPanel(workspace, date, national.date_order));
  day.panels.push_back(PlannerPanel(workspace, date, national.date_order));
  day.panels.push_back(AnniversaryPanel(workspace, date));
  return day;
}

void ShowModuleDate(Workspace& workspace, int kind, const Date& date) {
  switch (kind) {
    case kCalendarItemKind:
      if (auto* calendar = workspace.Find<CalendarModule>()) calendar->date() = date;
      return;
    case kTodoItemKind:
      if (auto* todo = workspace.Find<TodoModule>()) todo->date() = date;
      return;
    case kPlannerItemKind:
      if (auto* planner = workspace.Find<PlannerModule>()) planner->date() = date;
      return;
    case kAnniversaryItemKind:
      if (auto* anniversaries = workspace.Find<AnniversaryModule>()) {
        anniversaries->date() = date;
        // The Anniversary module also takes the shown month as its quarter month.
        anniversaries->set_quarter_month(date.month);
      }
      return;
    // Every other kind leaves the modules unchanged.
    default:
      return;
  }
}

}  // namespace tarvok
