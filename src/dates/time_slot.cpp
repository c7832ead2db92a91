/*
 * Maps 12-hour times to five-minute slots, orders them, and converts between 12-hour and 24-hour
 * form.
 */
#include "dates/time_slot.h"

namespace tarvok {

int TimeSlot(int hour, int minute, int half) {
  // Hour 12 passes, so 12:00 before noon gives slot 144, the same slot as 0:00 after noon.
  if (hour < 0 || minute < 0 || half < 0 || hour > 12 || minute > 55) return -1;
  // For 9:34 before noon: 34 / 5 = 6, plus 9 * 12 = 108, gives 114.
  return minute / 5 + hour * 12 + (half == kAfterNoon ? 144 : 0);
}

int CompareTimes(const TimeOfDay& a, const TimeOfDay& b) {
  // The half decides first, so 0:00 after noon is later than 11:50 before noon.
  if (a.half != b.half) return a.half > b.half ? 1 : -1;
  if (a.hour != b.hour) return a.hour > b.hour ? 1 : -1;
  if (a.minute != b.minute) return a.minute > b.minute ? 1 : -1;
  return 0;
}

TimeOfDay From24Hour(int hour, int minute) {
  TimeOfDay time;
  time.minute = minute;
  if (hour >= 12) {
    time.hour = hour - 12;
    time.half = kAfterNoon;
  } else {
    time.hour = hour;
    time.half = kBeforeNoon;
  }
  return time;
}

int To24Hour(const TimeOfDay& time) { return time.half == kAfterNoon ? time.hour + 12 : time.hour; }

}  // namespace tarvok
