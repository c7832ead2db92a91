// The dates of a recurring appointment: the walk over a RecurrenceRule.
//
// Only dates inside the rule's range (its start S to its end E, inclusive) are
// used; when weekends are not included no Saturday or Sunday is used. The walk
// goes by whole periods of `interval` days, weeks, months or years:
//
//   daily          from the start date
//   weekly         from the Monday on or before the start date, every ticked
//                  week day of each week
//   monthly dates  every ticked day of each month that has it; type 6 also the
//                  month's last day
//   monthly days   the last given week days of each month, then the n-th week
//                  days (the first matching day among days 7r+1 .. 7r+7)
//   yearly         the start's day and month of every interval-th year; a year
//                  without that day (29 February) is passed over
//
// The walk ends past E and where the calendar ends.
#ifndef TARVOK_CALENDAR_SERIES_EXPANSION_H_
#define TARVOK_CALENDAR_SERIES_EXPANSION_H_

#include <vector>

#include "calendar/recurrence_rule.h"
#include "dates/date.h"

namespace tarvok {

// The occurrence dates in the order of the walk (ascending, except that within
// a month of type 4 the last week days come before the n-th ones). Empty for
// a rule that is not recurring or whose range is not inside the calendar.
[[nodiscard]] std::vector<Date> OccurrenceDates(const RecurrenceRule& rule);

// Whether a date is used under the rule's weekend setting.
[[nodiscard]] bool WeekendAllows(const RecurrenceRule& rule, const Date& date);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_SERIES_EXPANSION_H_
