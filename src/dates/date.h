// Calendar dates and day numbers.
//
// Every dated thing is addressed by its DayNumber: the index of its day in a
// fixed calendar that starts on 1 January of kYearBase and spans kYearCount
// years of kSlotsPerYear slots each, whatever the length of the year. A common
// year uses slots 0..364 of its 366 (slot 365 stays unused); a leap year uses
// all 366. The day store keeps one DaySlot per DayNumber.
//
// Dates are (year, month 1..12, day 1..month length) triples. Every operation
// reports an impossible date with -1 (0 for the predicates) and leaves its
// in-place argument unchanged.
#ifndef TARVOK_DATES_DATE_H_
#define TARVOK_DATES_DATE_H_

#include <cstdint>
#include <string>

#ifndef TARVOK_YEAR_COUNT
#define TARVOK_YEAR_COUNT 100
#endif

namespace tarvok {

// Embedded in stored files (the size and layout of organiz.fl): do not change
// for an existing installation.
inline constexpr int kYearBase = 1994;
inline constexpr int kYearCount = TARVOK_YEAR_COUNT;
inline constexpr int kSlotsPerYear = 366;
inline constexpr int kDayCount = kYearCount * kSlotsPerYear;  // DayNumbers 0..kDayCount-1
inline constexpr int kLastYear = kYearBase + kYearCount - 1;

// The anchor days of the undated lists lie in 1996, 1997 and 1999.
static_assert(kYearCount >= 6, "the calendar must reach the anchor days of 1999");

struct Date {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;

  friend bool operator==(const Date&, const Date&) = default;
};

// 0 for a leap year, 1 for a common year (Gregorian rule).
[[nodiscard]] int IsCommonYear(int year);

// 28..31; -1 for a month outside 1..12.
[[nodiscard]] int MonthLength(int year, int month);

// Whether the date exists (any year; the range is DayNumber's concern).
[[nodiscard]] bool IsValidDay(int day, int month, int year);
[[nodiscard]] bool IsValidMonth(int month);

// 0..kDayCount-1, or -1 for a date that does not exist or lies outside the
// calendar's years.
[[nodiscard]] int DayNumber(int year, int month, int day);
[[nodiscard]] inline int DayNumber(const Date& date) {
  return DayNumber(date.year, date.month, date.day);
}

// The date of a DayNumber; false for a number outside the range and for the
// unused slot 365 of a common year.
[[nodiscard]] bool DateOfDayNumber(int day_number, Date* date);

// A continuous count of days (1 January 1970 is 0) of the proleptic Gregorian
// calendar, for walking dates by whole days and weeks; unlike DayNumber it has
// no unused slots and no range. DateOfSerialDay is its inverse.
[[nodiscard]] int64_t SerialDay(const Date& date);
[[nodiscard]] Date DateOfSerialDay(int64_t serial);

// 0 = Sunday .. 6 = Saturday, computed from the date alone (no time zone or
// daylight saving is involved). As the callers expect: 2 when the month is
// invalid, 3 when the day is invalid.
[[nodiscard]] int Weekday(int year, int month, int day);
// The same; for a valid date also stores the weekday's name (strings 2022
// "Sunday" .. 2028 "Saturday", at most 10 bytes) in *name.
[[nodiscard]] int Weekday(int year, int month, int day, std::string* name);

// The name of a month (strings 2010 "January" .. 2021 "December", at most 10
// bytes): 1 and the name, or 0 for any other month with *name untouched.
[[nodiscard]] int MonthName(int month, std::string* name);
// The name of a month, or "" for an invalid month.
[[nodiscard]] std::string MonthName(int month);
// The name of weekday 0..6, or "" for another number.
[[nodiscard]] std::string WeekdayName(int weekday);

// Stepping. NextDay and PrevDay return the new DayNumber, or -1 with the date
// unchanged when the step leaves the calendar.
[[nodiscard]] int NextDay(Date* date);
[[nodiscard]] int PrevDay(Date* date);
// Seven single-day steps; a step that fails is skipped, so near the ends of the
// range the date stops on the first or last day. 1, or -1 when the final date
// has no DayNumber.
[[nodiscard]] int WeekForward(Date* date);
[[nodiscard]] int WeekBack(Date* date);
// The same day one month later or earlier: 1, or -1 (date unchanged) when that
// day does not exist there or the year leaves the range.
[[nodiscard]] int NextMonth(Date* date);
[[nodiscard]] int PrevMonth(Date* date);
// As above, but the day is lowered to the target month's length.
[[nodiscard]] int NextMonthClamped(Date* date);
[[nodiscard]] int PrevMonthClamped(Date* date);
// The same month and day one year later: 1, or -1 when the year would pass the
// last year or the day does not exist then (29 February).
[[nodiscard]] int NextYear(Date* date);

// The first and last day of the calendar.
inline constexpr Date kFirstDate{kYearBase, 1, 1};
inline constexpr Date kLastDate{kLastYear, 12, 31};

// The text of message 1114, shown when today lies outside the calendar; it
// names the real first and last accepted dates.
[[nodiscard]] std::string Message1114Text();
inline constexpr int kMessageDateOutOfRange = 1114;

}  // namespace tarvok

#endif  // TARVOK_DATES_DATE_H_
