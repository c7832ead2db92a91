// The free-time overview of one day: every five minutes from the first hour
// to the last hour's 55th minute, each marked busy when an appointment of the
// day runs then (its start and its end both count).
#ifndef TARVOK_CALENDAR_FREE_TIME_OVERVIEW_H_
#define TARVOK_CALENDAR_FREE_TIME_OVERVIEW_H_

#include <string>
#include <vector>

#include "calendar/appointment_store.h"
#include "dates/date.h"
#include "platform/national_settings.h"

namespace tarvok {

struct OverviewEntry {
  TimeOfDay time;
  std::string text;  // the time on the user's clock
  bool busy = false;
};

// The entries from from_hour:00 to to_hour:55 (24-hour hours 0..23); empty
// when from_hour is after to_hour.
[[nodiscard]] std::vector<OverviewEntry> FreeTimeOverview(AppointmentStore& store,
                                                          const Date& date, int from_hour,
                                                          int to_hour, ClockStyle clock);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_FREE_TIME_OVERVIEW_H_
