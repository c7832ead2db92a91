/*
 * Checks OccurrenceDates against hand-worked expectations for every rule type, and checks one
 * daily walk over the whole calendar. The helpers build rules field by field: Rule sets the type,
 * weekend byte, interval and range, and Weekly, MonthDays and NthDays add week days, month days,
 * or (row, week day) and last entries. Results are compared as formatted text, so a mismatch shows
 * both date lists in full.
 */
#include "calendar/series_expansion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"

namespace tarvok {
namespace {

Date D(int year, int month, int day) { return Date{year, month, day}; }

std::string Text(const std::vector<Date>& dates) {
  std::string out;
  // Each date becomes YYYY-MM-DD followed by a space, so comparing the strings also checks the
  // order of the walk.
  for (const Date& d : dates) out += Format("%d-%02d-%02d ", d.year, d.month, d.day);
  return out;
}

RecurrenceRule Rule(int type, int interval, Date start, Date end, bool weekends = true) {
  RecurrenceRule rule;
  // The rule's fields are narrow integer types, hence the casts.
  rule.type = static_cast<int8_t>(type);
  rule.weekends = weekends ? kWeekendsIncluded : kWeekendsSkipped;
  rule.interval = static_cast<uint8_t>(interval);
  rule.set_start(start);
  rule.set_end(end);
  return rule;
}

struct Case {
  const char* name;
  RecurrenceRule rule;
  std::vector<Date> expected;
};

RecurrenceRule Weekly(int interval, Date start, Date end, std::vector<int> days,
                      bool weekends = true) {
  RecurrenceRule rule = Rule(kRuleWeekly, interval, start, end, weekends);
  // Week days are numbered 1 Monday .. 7 Sunday, as in the walk.
  for (int d : days) rule.SetWeekday(d, true);
  return rule;
}

RecurrenceRule MonthDays(int type, Date start, Date end, std::vector<int> days,
                         int interval = 1) {
  RecurrenceRule rule = Rule(type, interval, start, end);
  for (int d : days) rule.SetMonthDay(d, true);
  return rule;
}

RecurrenceRule NthDays(Date start, Date end, std::vector<std::pair<int, int>> nth,
                       std::vector<int> last, bool weekends = true) {
  RecurrenceRule rule = Rule(kRuleMonthlyWeekdays, 1, start, end, weekends);
  // Each pair is (row 0..3 for 1st..4th, week day 1..7).
  for (auto [row, day] : nth) rule.SetNthWeekday(row, day, true);
  for (int day : last) rule.SetLastWeekday(day, true);
  return rule;
}

TEST(SeriesExpansionTest, EveryRuleTypeGivesItsDates) {
  // In June 1996 the 3rd is a Monday, so the 1st and 29th are Saturdays and the 7th, 14th, 21st
  // and 28th are Fridays. 1 January 1994 is a Saturday, and its week's Monday lies before the
  // calendar. Each expected list follows the order of the walk, so the last-Friday case lists 28
  // June before 3 June.
  const Case cases[] = {
      {"daily every 2nd day",
       Rule(kRuleDaily, 2, D(1996, 6, 3), D(1996, 6, 9)),
       {D(1996, 6, 3), D(1996, 6, 5), D(1996, 6, 7), D(1996, 6, 9)}},
      {"daily without weekends",
       Rule(kRuleDaily, 1, D(1996, 6, 6), D(1996, 6, 11), false),
       {D(1996, 6, 6), D(1996, 6, 7), D(1996, 6, 10), D(1996, 6, 11)}},
      {"weekly from a Wednesday with Monday set",
       Weekly(1, D(1996, 6, 5), D(1996, 6, 20), {1}),
       {D(1996, 6, 10), D(1996, 6, 17)}},
      {"every 2nd week on Monday and Thursday",
       Weekly(2, D(1996, 6, 3), D(1996, 6, 30), {1, 4}),
       {D(1996, 6, 3), D(1996, 6, 6), D(1996, 6, 17), D(1996, 6, 20)}},
      {"weekly Monday and Saturday without weekends: the weekends byte wins",
       Weekly(1, D(1996, 6, 3), D(1996, 6, 16), {1, 6}, false),
       {D(1996, 6, 3), D(1996, 6, 10)}},
      {"weekly from the calendar's first day (a Saturday)",
       Weekly(1, D(1994, 1, 1), D(1994, 1, 10), {1, 6}),
       {D(1994, 1, 1), D(1994, 1, 3), D(1994, 1, 8), D(1994, 1, 10)}},
      {"monthly on the 31st skips the short months",
       MonthDays(kRuleMonthlyDates, D(1996, 1, 1), D(1996, 12, 31), {31}),
       {D(1996, 1, 31), D(1996, 3, 31), D(1996, 5, 31), D(1996, 7, 31), D(1996, 8, 31),
        D(1996, 10, 31), D(1996, 12, 31)}},
      {"type 6 adds the last day of every month",
       MonthDays(kRuleMonthlyDatesAndLast, D(1996, 1, 1), D(1996, 4, 30), {15}),
       {D(1996, 1, 15), D(1996, 1, 31), D(1996, 2, 15), D(1996, 2, 29), D(1996, 3, 15),
        D(1996, 3, 31), D(1996, 4, 15), D(1996, 4, 30)}},
      {"type 6 with the 30th set adds no second 30th",
       MonthDays(kRuleMonthlyDatesAndLast, D(1996, 4, 1), D(1996, 5, 31), {30}),
       {D(1996, 4, 30), D(1996, 5, 30), D(1996, 5, 31)}},
      {"monthly dates inside the range only",
       MonthDays(kRuleMonthlyDates, D(1996, 6, 10), D(1996, 7, 5), {1, 5, 20}),
       {D(1996, 6, 20), D(1996, 7, 1), D(1996, 7, 5)}},
      {"every 2nd month on the 15th",
       MonthDays(kRuleMonthlyDates, D(1996, 1, 1), D(1996, 6, 30), {15}, 2),
       {D(1996, 1, 15), D(1996, 3, 15), D(1996, 5, 15)}},
      {"second Tuesday when the 8th is a Tuesday",
       NthDays(D(1996, 10, 1), D(1996, 11, 30), {{1, 2}}, {}),
       {D(1996, 10, 8), D(1996, 11, 12)}},
      {"last Friday before the first Monday within a month",
       NthDays(D(1996, 6, 1), D(1996, 7, 31), {{0, 1}}, {5}),
       {D(1996, 6, 28), D(1996, 6, 3), D(1996, 7, 26), D(1996, 7, 1)}},
      {"every Friday row when the Fridays fall on the 7th, 14th, 21st and 28th",
       NthDays(D(1996, 6, 1), D(1996, 6, 30), {{0, 5}, {1, 5}, {2, 5}, {3, 5}}, {}),
       {D(1996, 6, 7), D(1996, 6, 14), D(1996, 6, 21), D(1996, 6, 28)}},
      {"last Monday six days before the month's end",
       NthDays(D(1996, 6, 1), D(1996, 6, 30), {}, {1}),
       {D(1996, 6, 24)}},
      {"weekend entries need weekends included",
       NthDays(D(1996, 6, 1), D(1996, 7, 31), {{0, 7}}, {6}, false),
       {}},
      {"yearly every 2nd year",
       Rule(kRuleYearly, 2, D(1996, 6, 3), D(2001, 12, 31)),
       {D(1996, 6, 3), D(1998, 6, 3), D(2000, 6, 3)}},
      {"yearly on 29 February passes over common years",
       Rule(kRuleYearly, 1, D(1996, 2, 29), D(2004, 12, 31)),
       {D(1996, 2, 29), D(2000, 2, 29), D(2004, 2, 29)}},
      {"daily up to the end of the calendar",
       Rule(kRuleDaily, 1, D(kLastYear, 12, 30), D(kLastYear, 12, 31)),
       {D(kLastYear, 12, 30), D(kLastYear, 12, 31)}},
      {"not recurring", RecurrenceRule::Cleared(), {}},
  };
  // The case name is printed with any mismatch.
  for (const Case& c : cases) {
    EXPECT_EQ(Text(OccurrenceDates(c.rule)), Text(c.expected)) << c.name;
  }
}

TEST(SeriesExpansionTest, DailySeriesOverTheWholeCalendarEndsAtItsLastDay) {
  // The walk from kFirstDate to kLastDate must reach the calendar's last day without stopping
  // early or running past it.
  RecurrenceRule rule = Rule(kRuleDaily, 1, kFirstDate, kLastDate);
  std::vector<Date> dates = OccurrenceDates(rule);
  ASSERT_FALSE(dates.empty());
  EXPECT_EQ(dates.front(), kFirstDate);
  EXPECT_EQ(dates.back(), kLastDate);
  int leap_years = 0;
  // IsCommonYear is zero for a leap year, so this counts the leap years.
  for (int y = kYearBase; y <= kLastYear; ++y) leap_years += IsCommonYear(y) == 0;
  // There is one date per day: 365 per year plus one for each leap year.
  EXPECT_EQ(dates.size(), static_cast<size_t>(kYearCount * 365 + leap_years));
}

}  // namespace
}  // namespace tarvok
