/*
 * Formats a time of day in 24-hour style, or in 12-hour style with the AM or PM string, either
 * directly after the minutes or after a space.
 */
#include "store/time_text.h"

#include "common/format.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

// 7 gives "07" and 12 gives "12".
std::string Padded(int n) { return n < 10 ? Format("0%d", n) : Format("%d", n); }

std::string Text(ClockStyle clock, const TimeOfDay& time, const char* separator) {
  if (clock == ClockStyle::k24Hour) {
    return Padded(To24Hour(time)) + ":" + Padded(time.minute);
  }
  // Hour 0 shows as 12 after noon but stays 00 before noon; 0:05 after noon reads 12:05 then the
  // PM string.
  int hour = (time.hour == 0 && time.half == kAfterNoon) ? 12 : time.hour;
  std::string half(String(time.half == kAfterNoon ? kPmStringId : kAmStringId));
  return Padded(hour) + ":" + Padded(time.minute) + separator + half;
}

}  // namespace

std::string TimeText(ClockStyle clock, const TimeOfDay& time) { return Text(clock, time, ""); }

std::string TimeTextSpaced(ClockStyle clock, const TimeOfDay& time) {
  return Text(clock, time, " ");
}

}  // namespace tarvok
