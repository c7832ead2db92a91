// What the week and month pages write: the headings and title lines, and the
// lines of a day's cell.
#ifndef TARVOK_CALENDAR_PAGE_TEXTS_H_
#define TARVOK_CALENDAR_PAGE_TEXTS_H_

#include <string>
#include <vector>

#include "calendar/appointment_store.h"
#include "dates/date.h"
#include "platform/national_settings.h"

namespace tarvok {

// A cell line never takes more than this many lines of one day.
inline constexpr int kMaxCellLines = 288;

// "Monday 3": the heading of a week cell.
[[nodiscard]] std::string WeekCellHeading(const Date& date);
// The span of the week beginning on `monday`: "3 June - 9 June 1996" (the
// day and month in the user's order). Days outside the calendar are left
// out of the span.
[[nodiscard]] std::string WeekTitle(DateOrder order, const Date& monday);
// "June 1996".
[[nodiscard]] std::string MonthTitle(int year, int month);

// One appointment as its cell shows it: "%s %s" of the start time text and
// the text, line breaks and tabs as blanks.
[[nodiscard]] std::string CellLine(const StoredAppointment& appointment, ClockStyle clock);
// A line of a day's cell, and whether its appointment is linked: the cell
// then draws the link marker before the line, as the day page does.
struct CellEntry {
  std::string line;
  bool linked = false;
  bool operator==(const CellEntry&) const = default;
};
// The day's appointments in time order, as their cell shows them.
[[nodiscard]] std::vector<CellEntry> CellEntries(AppointmentStore& store, const Date& date,
                                                 ClockStyle clock);
// Their lines alone.
[[nodiscard]] std::vector<std::string> CellLines(AppointmentStore& store, const Date& date,
                                                 ClockStyle clock);
// How many lines of `line_height` pixels a text height of `height` holds
// (0 .. kMaxCellLines).
[[nodiscard]] int CellCapacity(int height, int line_height);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_PAGE_TEXTS_H_
