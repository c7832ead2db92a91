/*
 * Expands a RecurrenceRule into its occurrence dates. OccurrenceDates builds a one-shot Walk,
 * which turns the rule's start and end into calendar day numbers, picks the walk for the rule type
 * and appends to one result vector. Every candidate passes through Use, which applies the range
 * and, through WeekendAllows, the weekend setting. The walks only choose which dates to try and
 * when to stop: past the end's day number or past kLastYear.
 */
#include "calendar/series_expansion.h"

#include <algorithm>
#include <cstdint>

namespace tarvok {
namespace {

// 1 Monday .. 7 Sunday.
int MondayWeekday(const Date& date) {
  // Weekday's numbering is turned into 1 Monday .. 7 Sunday, the numbering the walks compare with
  // the rule's week-day entries.
  return MondayFirstWeekday(Weekday(date.year, date.month, date.day));
}

// With Monday as 1, the values 6 and 7 are Saturday and Sunday.
bool IsWeekendDay(int monday_weekday) { return monday_weekday >= 6; }

class Walk {
 public:
  explicit Walk(const RecurrenceRule& rule)
      : rule_(rule),
        first_(DayNumber(rule.start())),
        last_(DayNumber(rule.end())),
        interval_(std::max<int>(rule.interval, 1)) {}

  std::vector<Date> Run() {
    // A negative day number (a date outside the calendar) or a start after the end gives an empty
    // list. Types with no case, such as a rule that is not recurring, fall through the switch to
    // the same empty result.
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
    // This is the single range and weekend filter. Weekly and monthly walks begin at the period
    // that holds the start, and the dates they try before the start are dropped here.
    if (n >= first_ && n <= last_ && WeekendAllows(rule_, date)) dates_.push_back(date);
  }

  void Daily() {
    // Serial days step straight by the interval: a start of 3 June with interval 2 gives 3, 5, 7,
    // 9 June. A negative day number means the step left the calendar, and that ends the loop just
    // as passing the end does.
    for (int64_t day = SerialDay(rule_.start());; day += interval_) {
      Date date = DateOfSerialDay(day);
      int n = DayNumber(date);
      if (n < 0 || n > last_) return;
      Use(date);
    }
  }

  void Weekly() {
    const Date start = rule_.start();
    // The walk backs up to the Monday of the start's week. Wednesday 5 June has MondayWeekday 3,
    // so the walk begins on 3 June and then moves by whole blocks of 7·interval days.
    for (int64_t monday = SerialDay(start) - (MondayWeekday(start) - 1);; monday += 7 * interval_) {
      for (int weekday = 1; weekday <= 7; ++weekday) {
        Date date = DateOfSerialDay(monday + weekday - 1);
        // Past the calendar's top the walk ends. Days before the calendar's start, as in a first
        // week that begins in the previous year, have a negative day number and are skipped by the
        // n >= 0 test instead.
        if (date.year > kLastYear) return;
        int n = DayNumber(date);
        if (n > last_) return;
        if (n >= 0 && rule_.HasWeekday(weekday)) Use(date);
      }
    }
  }

  // Steps (year, month) on by the interval; false past the calendar.
  bool NextPeriod(int* year, int* month) const {
    // Months are counted from year 0 so that a step can roll over into the next year. November
    // 1996 plus 2 gives 23952 + 10 + 2 = 23964, which is year 1997, month 1.
    int index = *year * 12 + (*month - 1) + interval_;
    *year = index / 12;
    *month = index % 12 + 1;
    return *year <= kLastYear;
  }

  void MonthlyDates() {
    int year = rule_.start().year;
    int month = rule_.start().month;
    // The do-while handles the start's own month before the first step.
    do {
      const int length = MonthLength(year, month);
      for (int day = 1; day <= length; ++day) {
        // Days come in ascending order, so the first one past the end ends the whole walk.
        if (DayNumber(year, month, day) > last_) return;
        if (rule_.HasMonthDay(day)) Use({year, month, day});
      }
      // Type 6 also takes the month's last day, but only when that day is not ticked already. This
      // keeps a second 30 April out when the 30th is set.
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
      // Once the 1st is past the end, every later month is too.
      if (DayNumber(year, month, 1) > last_) return;
      const int length = MonthLength(year, month);
      for (int weekday = 1; weekday <= 7; ++weekday) {
        if (!rule_.HasLastWeekday(weekday) || (IsWeekendDay(weekday) && !weekends)) continue;
        // The scan runs backwards over the month's last seven days, where each week day occurs
        // once. June 1996 has 30 days, so Monday is found on the 24th.
        for (int day = length; day > length - 7; --day) {
          if (MondayWeekday({year, month, day}) == weekday) {
            Use({year, month, day});
            break;
          }
        }
      }
      // Row r looks in days 7r+1..7r+7, so row 1 (2nd) finds Tuesday 8 October 1996. These dates
      // are appended after the last week days, so within a month the list is not sorted.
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
      // An invalid date in a year, such as 29 February in a common year, is passed over rather
      // than ending the walk.
      if (!IsValidDay(date.day, date.month, date.year)) continue;  // 29 February
      // Years ascend, so the first date past the end stops the walk.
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
  // Under kWeekendsIncluded any day passes; otherwise Saturday and Sunday are refused.
  return rule.weekends == kWeekendsIncluded || !IsWeekendDay(MondayWeekday(date));
}

// The temporary Walk holds a reference to `rule` and lives until Run returns.
std::vector<Date> OccurrenceDates(const RecurrenceRule& rule) { return Walk(rule).Run(); }

}  // namespace tarvok
