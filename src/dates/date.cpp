/*
 * Converts between dates, DayNumbers in the 366-slot calendar, continuous serial days and
 * string-table names, and steps dates by days, weeks, months and years. Every stepping function
 * builds a candidate copy and commits it through MoveTo only when DayNumber accepts it, so a
 * failed step leaves its argument as it was. Weekday counts from SerialDay; the week steps are
 * built on NextDay and PrevDay, and the month steps share StepMonth.
 */
#include "dates/date.h"

#include "common/coding.h"
#include "common/format.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

// Index 0 is unused so a month 1..12 indexes directly; February's 29 in a leap year is added by
// MonthLength.
constexpr int kMonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFirstMonthNameId = 2010;    // "January" .. 2021 "December"
constexpr int kFirstWeekdayNameId = 2022;  // "Sunday" .. 2028 "Saturday"
constexpr size_t kNameMaxBytes = 10;

// Stores `candidate` in *date when it has a DayNumber; that number, or -1.
int MoveTo(Date* date, const Date& candidate) {
  int number = DayNumber(candidate);
  if (number >= 0) *date = candidate;
  return number;
}

// One month forward (+1) or back (-1). With `clamp` the day is lowered to
// the target month's length; without, a day that does not exist there fails.
int StepMonth(Date* date, int direction, bool clamp) {
  // The starting date must exist before the month is changed.
  if (!IsValidDay(date->day, date->month, date->year)) return -1;
  Date target = *date;
  target.month += direction;
  if (target.month > 12) {
    target.month = 1;
    ++target.year;
  } else if (target.month < 1) {
    target.month = 12;
    --target.year;
  }
  if (target.year < kYearBase || target.year > kLastYear) return -1;
  int length = MonthLength(target.year, target.month);
  // E.g. 31 January 1997 clamped gives 28 February; unclamped it fails.
  if (target.day > length) {
    if (!clamp) return -1;
    target.day = length;
  }
  return MoveTo(date, target) >= 0 ? 1 : -1;
}

// The string-table text is cut to at most kNameMaxBytes bytes by Utf8Prefix.
std::string Name(int id) { return std::string(Utf8Prefix(String(id), kNameMaxBytes)); }

}  // namespace

int64_t SerialDay(const Date& date) {
  // January and February count as the end of the previous year, so the year starts in March and a
  // leap day falls last. Each era is 400 years of 146097 days; the year - 399 makes the division
  // round down for negative years. Traced for 1 January 1970: year 1969, era 4, year_of_era 369,
  // day_of_year 306, day_of_era 135080, and 4 * 146097 + 135080 - 719468 = 0.
  int64_t year = date.year - (date.month <= 2);
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  const int64_t day_of_year =
      (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

Date DateOfSerialDay(int64_t serial) {
  // Undoes the shift: 719468 is the serial of 1 January 1970 counted from 1 March of year 0, as
  // the trace in SerialDay shows.
  serial += 719468;
  const int64_t era = (serial >= 0 ? serial : serial - 146096) / 146097;
  const int64_t day_of_era = serial - era * 146097;
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t shifted_month = (5 * day_of_year + 2) / 153;  // 0 = March
  const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  // shifted_month 10 and 11 are January and February, which belong to the next calendar year,
  // hence the + (month <= 2).
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  return Date{static_cast<int32_t>(year_of_era + era * 400 + (month <= 2)), month, day};
}

int IsCommonYear(int year) {
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? 0 : 1;
}

int MonthLength(int year, int month) {
  if (!IsValidMonth(month)) return -1;
  // Leap years are found through IsCommonYear's 0.
  if (month == 2 && IsCommonYear(year) == 0) return 29;
  return kMonthLengths[month];
}

bool IsValidMonth(int month) { return month >= 1 && month <= 12; }

bool IsValidDay(int day, int month, int year) {
  return IsValidMonth(month) && day >= 1 && day <= MonthLength(year, month);
}

int DayNumber(int year, int month, int day) {
  if (year < kYearBase || year > kLastYear) return -1;
  if (!IsValidDay(day, month, year)) return -1;
  // Every year starts at a multiple of 366, e.g. 1 March 1996: 2 * 366 + 31 + 29 = 792.
  int number = (year - kYearBase) * kSlotsPerYear;
  for (int m = 1; m < month; ++m) number += MonthLength(year, m);
  return number + day - 1;
}

bool DateOfDayNumber(int day_number, Date* date) {
  if (day_number < 0 || day_number >= kDayCount) return false;
  Date found;
  found.year = kYearBase + day_number / kSlotsPerYear;
  int rest = day_number % kSlotsPerYear;
  for (int m = 1; m <= 12; ++m) {
    int length = MonthLength(found.year, m);
    if (rest < length) {
      found.month = m;
      found.day = rest + 1;
      *date = found;
      return true;
    }
    rest -= length;
  }
  // Reached only when rest is 365 in a common year, whose months sum to 365.
  return false;  // slot 365 of a common year
}

int Weekday(int year, int month, int day) {
  if (!IsValidMonth(month)) return 2;
  if (!IsValidDay(day, month, year)) return 3;
  // 1 January 1970 was a Thursday (4).
  int64_t weekday = (SerialDay(Date{year, month, day}) + 4) % 7;
  // A negative serial leaves a negative remainder, lifted into 0..6 here.
  if (weekday < 0) weekday += 7;
  return static_cast<int>(weekday);
}

int Weekday(int year, int month, int day, std::string* name) {
  int weekday = Weekday(year, month, day);
  // Only a valid date writes the name, so *name stays untouched otherwise.
  if (name != nullptr && IsValidDay(day, month, year)) *name = WeekdayName(weekday);
  return weekday;
}

int MonthName(int month, std::string* name) {
  if (!IsValidMonth(month)) return 0;
  *name = Name(kFirstMonthNameId + month - 1);
  return 1;
}

std::string MonthName(int month) {
  std::string name;
  if (MonthName(month, &name) != 1) name.clear();  // no month: no name
  return name;
}

std::string WeekdayName(int weekday) {
  if (weekday < 0 || weekday > 6) return std::string();
  return Name(kFirstWeekdayNameId + weekday);
}

int NextDay(Date* date) {
  if (!IsValidDay(date->day, date->month, date->year)) return -1;
  Date next = *date;
  // Rolls into the next month and year; the range check is left to MoveTo, so 31 December of
  // kLastYear fails there.
  if (++next.day > MonthLength(next.year, next.month)) {
    next.day = 1;
    if (++next.month > 12) {
      next.month = 1;
      ++next.year;
    }
  }
  return MoveTo(date, next);
}

int PrevDay(Date* date) {
  if (!IsValidDay(date->day, date->month, date->year)) return -1;
  Date previous = *date;
  if (--previous.day < 1) {
    if (--previous.month < 1) {
      previous.month = 12;
      --previous.year;
    }
    // The month length is taken after the month and year have moved back.
    previous.day = MonthLength(previous.year, previous.month);
  }
  return MoveTo(date, previous);
}

int WeekForward(Date* date) {
  // Each step may leave the calendar; the range is checked once after them.
  for (int i = 0; i < 7; ++i) (void)NextDay(date);
  // Checked once because failed steps are skipped, e.g. from 29 December of kLastYear the date
  // stops on 31 December and the result is still 1.
  return DayNumber(*date) >= 0 ? 1 : -1;
}

int WeekBack(Date* date) {
  for (int i = 0; i < 7; ++i) (void)PrevDay(date);
  return DayNumber(*date) >= 0 ? 1 : -1;
}

int NextMonth(Date* date) { return StepMonth(date, +1, false); }
int PrevMonth(Date* date) { return StepMonth(date, -1, false); }
int NextMonthClamped(Date* date) { return StepMonth(date, +1, true); }
int PrevMonthClamped(Date* date) { return StepMonth(date, -1, true); }

int NextYear(Date* date) {
  if (!IsValidDay(date->day, date->month, date->year)) return -1;
  // Checked first so the year never goes past kLastYear; 29 February fails in MoveTo because the
  // next year has no such day.
  if (date->year >= kLastYear) return -1;
  Date next = *date;
  ++next.year;
  return MoveTo(date, next) >= 0 ? 1 : -1;
}

std::string Message1114Text() {
  // Both dates are written day first, each followed by a period.
  return Format("Set the date on your computer?\nThe date must be between %d.%d.%d. and %d.%d.%d.",
                kFirstDate.day, kFirstDate.month, kFirstDate.year, kLastDate.day, kLastDate.month,
                kLastDate.year);
}

}  // namespace tarvok
