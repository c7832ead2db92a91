#include "calendar/series_expansion.h"

#include <algorithm>
#include <cstdint>

namespace tarvok {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Date{static_cast<int32_t>(yoe + era * 400 + (m <= 2)), m, d};
}

int64_t DaysOf(const Date& date) { return DaysFromCivil(date.year, date.month, date.day); }

// 1 Monday .. 7 Sunday.
int MondayWeekday(const Date& date) {
  return MondayFirstWeekday(Weekday(date.year, date.month, date.day));
}

bool IsWeekendDay(int monday_weekday) { return monday_weekday >= 6; }

class Walk {
 public:
  explicit Walk(const RecurrenceRule& rule)
      : rule_(rule),
        first_(DayNumber(rule.start())),
        last_(DayNumber(rule.end())),
        interval_(std::max<int>(rule.interval, 1)) {}

  std::vector<Date> Run() {
    if (first_ < 0 || last_ < 0 || first_ > last_) return dates_;
    switch (rule_.type) {
      case kRuleDaily:
        Daily();
        break;
      case kRuleWeekly:
        Weekly();
        break;
      case kRuleMonthlyDates:
      case kRuleMonthlyDatesAndLast:
        MonthlyDates();
        break;
      case kRuleMonthlyWeekdays:
        MonthlyWeekdays();
        break;
      case kRuleYearly:
        Yearly();
        break;
      default:
        break;
    }
    return dates_;
  }

 private:
  // Uses `date` when it lies in S..E and the weekend rule lets it.
  void Use(const Date& date) {
    int n = DayNumber(date);
    if (n >= first_ && n <= last_ && WeekendAllows(rule_, date)) dates_.push_back(date);
  }

  void Daily() {
    for (int64_t day = DaysOf(rule_.start());; day += interval_) {
      Date date = CivilFromDays(day);
      int n = DayNumber(date);
      if (n < 0 || n > last_) return;
      Use(date);
    }
  }

  void Weekly() {
    const Date start = rule_.start();
    for (int64_t monday = DaysOf(start) - (MondayWeekday(start) - 1);; monday += 7 * interval_) {
      for (int weekday = 1; weekday <= 7; ++weekday) {
        Date date = CivilFromDays(monday + weekday - 1);
        if (date.year > kLastYear) return;
        int n = DayNumber(date);
        if (n > last_) return;
        if (n >= 0 && rule_.HasWeekday(weekday)) Use(date);
      }
    }
  }

  // Steps (year, month) on by the interval; false past the calendar.
  bool NextPeriod(int* year, int* month) const {
    int index = *year * 12 + (*month - 1) + interval_;
    *year = index / 12;
    *month = index % 12 + 1;
    return *year <= kLastYear;
  }

  void MonthlyDates() {
    int year = rule_.start().year;
    int month = rule_.start().month;
    do {
      const int length = MonthLength(year, month);
      for (int day = 1; day <= length; ++day) {
        if (DayNumber(year, month, day) > last_) return;
        if (rule_.HasMonthDay(day)) Use({year, month, day});
      }
      if (rule_.type == kRuleMonthlyDatesAndLast && !rule_.HasMonthDay(length)) {
        Use({year, month, length});
      }
    } while (NextPeriod(&year, &month));
  }

  void MonthlyWeekdays() {
    int year = rule_.start().year;
    int month = rule_.start().month;
    const bool weekends = rule_.weekends == kWeekendsIncluded;
    do {
      if (DayNumber(year, month, 1) > last_) return;
      const int length = MonthLength(year, month);
      for (int weekday = 1; weekday <= 7; ++weekday) {
        if (!rule_.HasLastWeekday(weekday) || (IsWeekendDay(weekday) && !weekends)) continue;
        for (int day = length; day > length - 7; --day) {
          if (MondayWeekday({year, month, day}) == weekday) {
            Use({year, month, day});
            break;
          }
        }
      }
      for (int row = 0; row < 4; ++row) {
        for (int weekday = 1; weekday <= 7; ++weekday) {
          if (!rule_.HasNthWeekday(row, weekday) || (IsWeekendDay(weekday) && !weekends)) continue;
          for (int day = 7 * row + 1; day <= 7 * row + 7 && day <= length; ++day) {
            if (MondayWeekday({year, month, day}) == weekday) {
              Use({year, month, day});
              break;
            }
          }
        }
      }
    } while (NextPeriod(&year, &month));
  }

  void Yearly() {
    const Date start = rule_.start();
    for (int64_t year = start.year; year <= kLastYear; year += interval_) {
      Date date{static_cast<int32_t>(year), start.month, start.day};
      if (!IsValidDay(date.day, date.month, date.year)) continue;  // 29 February
      if (DayNumber(date) > last_) return;
      Use(date);
    }
  }

  const RecurrenceRule& rule_;
  const int first_;
  const int last_;
  const int interval_;
  std::vector<Date> dates_;
};

}  // namespace

bool WeekendAllows(const RecurrenceRule& rule, const Date& date) {
  return rule.weekends == kWeekendsIncluded || !IsWeekendDay(MondayWeekday(date));
}

std::vector<Date> OccurrenceDates(const RecurrenceRule& rule) { return Walk(rule).Run(); }

}  // namespace tarvok
