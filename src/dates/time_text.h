// The texts of times of day on the user's clock.
//
// With ClockStyle::k24Hour the hour becomes hour + 12 after noon, and hour and
// minute are padded to two digits: "09:03", "12:05". With ClockStyle::k12Hour
// an hour of 0 after noon is shown as 12, hour and minute are padded and
// followed by string 2213 "am" or 2214 "pm", either attached ("12:05pm") or
// after a blank ("12:05 pm").
#ifndef TARVOK_DATES_TIME_TEXT_H_
#define TARVOK_DATES_TIME_TEXT_H_

#include <string>

#include "dates/time_slot.h"
#include "platform/national_settings.h"

namespace tarvok {

inline constexpr int kAmStringId = 2213;
inline constexpr int kPmStringId = 2214;

// "09:03" / "09:03am".
[[nodiscard]] std::string TimeText(ClockStyle clock, const TimeOfDay& time);

// "09:03" / "09:03 am".
[[nodiscard]] std::string TimeTextSpaced(ClockStyle clock, const TimeOfDay& time);

}  // namespace tarvok

#endif  // TARVOK_DATES_TIME_TEXT_H_
