/*
 * Builds the texts the week and month pages draw: headings and titles from the date and week-cell
 * helpers, and each day's cell lines from a single store read, with CellLines taken from
 * CellEntries so that the two always match.
 */
#include "calendar/page_texts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "calendar/page_grid.h"
#include "common/format.h"
#include "dates/date_text.h"
#include "dates/time_text.h"

namespace tarvok {

std::string WeekCellHeading(const Date& date) {
  return Format("%s %d",
                WeekdayName(Weekday(date.year, date.month, date.day)).c_str(), date.day);
}

std::string WeekTitle(DateOrder order, const Date& monday) {
  std::optional<Date> first;
  std::optional<Date> last;
  // Cells outside the calendar are skipped, so the calendar's first week spans only 1 and 2
  // January 1994, and a week with no day inside the calendar gives an empty title.
  for (int cell = 0; cell < 7; ++cell) {
    std::optional<Date> day = WeekCellDate(monday, cell);
    if (!day) continue;
    if (!first) first = day;
    last = day;
  }
  if (!first) return {};
  return DayMonthNameText(order, first->day, first->month) + " - " +
         DayMonthNameText(order, last->day, last->month) + Format(" %d", last->year);
}

std::string MonthTitle(int year, int month) {
  return Format("%s %d", MonthName(month).c_str(), year);
}

std::string CellLine(const StoredAppointment& appointment, ClockStyle clock) {
  std::string text = appointment.text;
  // Each CR, LF or tab becomes one blank, so a CR LF pair gives two blanks.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
  return TimeText(clock, appointment.record.start) + " " + text;
}

std::vector<CellEntry> CellEntries(AppointmentStore& store, const Date& date, ClockStyle clock) {
  std::vector<CellEntry> entries;
  for (const StoredAppointment& appointment : store.ReadDay(date, kMaxCellLines))
    entries.push_back({CellLine(appointment, clock), appointment.record.linked()});
  return entries;
}

std::vector<std::string> CellLines(AppointmentStore& store, const Date& date, ClockStyle clock) {
  std::vector<std::string> lines;
  for (CellEntry& entry : CellEntries(store, date, clock)) lines.push_back(std::move(entry.line));
  return lines;
}

int CellCapacity(int height, int line_height) {
  // Non-positive sizes give 0, which also keeps the division away from a zero line height;
  // otherwise, for example, 100 / 14 = 7.
  if (height <= 0 || line_height <= 0) return 0;
  return std::min(height / line_height, kMaxCellLines);
}

}  // namespace tarvok
