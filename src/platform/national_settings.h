// The user's national conventions for dates and times: which comes first in a
// date, the day or the month, and whether the clock has 12 or 24 hours.
#ifndef TARVOK_PLATFORM_NATIONAL_SETTINGS_H_
#define TARVOK_PLATFORM_NATIONAL_SETTINGS_H_

#include <string_view>

namespace tarvok {

enum class DateOrder { kMonthFirst = 1, kDayFirst = 2 };
enum class ClockStyle { k12Hour = 1, k24Hour = 2 };

struct NationalSettings {
  DateOrder date_order = DateOrder::kDayFirst;
  ClockStyle clock_style = ClockStyle::k24Hour;
};

// Reads the conventions from the locale's LC_TIME category (as set by the
// environment): a short date format that starts with the month gives
// month-first order, a time format with a 12-hour field gives the 12-hour
// clock. The defaults are day first and 24 hours.
[[nodiscard]] NationalSettings ReadNationalSettings();

// The same decision from the two format texts, for tests and overrides.
[[nodiscard]] NationalSettings NationalSettingsFromFormats(std::string_view short_date_format,
                                                           std::string_view time_format);

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_NATIONAL_SETTINGS_H_
