/*
 * Builds the text of a time on either clock. Both public functions call Text and differ only in
 * the separator placed before the am/pm word.
 */
#include "dates/time_text.h"

#include "common/format.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

std::string Text(ClockStyle clock, const TimeOfDay& time, const char* separator) {
  if (clock == ClockStyle::k24Hour) {
    return Format("%02d:%02d", To24Hour(time), time.minute);
  }
  // Only hour 0 after noon becomes 12; hour 0 before noon stays "00".
  int hour = (time.hour == 0 && time.half == kAfterNoon) ? 12 : time.hour;
  // The am/pm word is looked up in the string table by id.
  std::string half(String(time.half == kAfterNoon ? kPmStringId : kAmStringId));
  return Format("%02d:%02d%s%s", hour, time.minute, separator, half.c_str());
}

}  // namespace

std::string TimeText(ClockStyle clock, const TimeOfDay& time) { return Text(clock, time, ""); }

std::string TimeTextSpaced(ClockStyle clock, const TimeOfDay& time) {
  return Text(clock, time, " ");
}

}  // namespace tarvok
