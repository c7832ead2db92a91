/*
 * Reads the day's appointments once into start and end minutes of the day, then walks the
 * requested hours in five-minute steps, giving each mark its text on the chosen clock and a busy
 * flag.
 */
#include "calendar/free_time_overview.h"

#include <utility>

#include "dates/time_text.h"

namespace tarvok {
namespace {

int MinuteOfDay(const TimeOfDay& time) { return To24Hour(time) * 60 + time.minute; }

}  // namespace

std::vector<OverviewEntry> FreeTimeOverview(AppointmentStore& store, const Date& date,
                                            int from_hour, int to_hour, ClockStyle clock) {
  std::vector<OverviewEntry> entries;
  if (from_hour < 0 || to_hour > 23 || from_hour > to_hour) return entries;
  std::vector<std::pair<int, int>> spans;
  for (const StoredAppointment& a : store.ReadDay(date))
    spans.emplace_back(MinuteOfDay(a.record.start), MinuteOfDay(a.record.end));
  for (int minute = from_hour * 60; minute <= to_hour * 60 + 55; minute += 5) {
    OverviewEntry entry;
    entry.time = From24Hour(minute / 60, minute % 60);
    entry.text = TimeText(clock, entry.time);
    // Both ends count: a 9:00-9:30 meeting makes seven marks busy, 9:00 through 9:30, and an
    // appointment lying wholly between two marks makes none busy.
    for (const auto& [start, end] : spans) entry.busy |= start <= minute && minute <= end;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace tarvok
