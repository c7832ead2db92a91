/*
 * Tests date.cpp against hand-computed DayNumbers, month lengths, weekdays, names and steps, and
 * walks the whole calendar to check that DayNumber, DateOfDayNumber, SerialDay and Weekday agree
 * day by day. Expected values that depend on the built year count are derived from kLastYear and
 * kYearCount rather than written out.
 */
#include "dates/date.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

// 1 January 1995 is 366 because 1994 is common and its slot 365 stays empty; 29 February 1996 is 2
// * 366 + 31 + 28 = 791; 31 December 2003 is 9 * 366 + 364 = 3658.
TEST(DateTest, DayNumbers) {
  struct Case {
    int year, month, day, number;
  } cases[] = {
      {1994, 1, 1, 0},    {1994, 12, 31, 364}, {1995, 1, 1, 366},    {1996, 2, 29, 791},
      {1996, 3, 1, 792},  {1997, 3, 1, 1157},  {2003, 12, 31, 3658}, {1995, 2, 29, -1},
      {1993, 12, 31, -1}, {1994, 0, 1, -1},    {1994, 13, 1, -1},    {1994, 4, 31, -1},
      {1994, 1, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumber(c.year, c.month, c.day), c.number)
        << c.year << "-" << c.month << "-" << c.day;
  }
  // The range follows the build's year count.
  EXPECT_EQ(DayNumber(kLastYear, 12, 31), (kYearCount - 1) * 366 + 365 - IsCommonYear(kLastYear));
  EXPECT_EQ(DayNumber(kLastYear + 1, 1, 1), -1);
  // kDayCount - 1 is the last slot, so this equals the line above.
  EXPECT_EQ(DayNumber(kLastDate), kDayCount - 1 - IsCommonYear(kLastYear));
}

TEST(DateTest, MonthLengthsAndLeapYears) {
  EXPECT_EQ(MonthLength(2000, 2), 29);
  EXPECT_EQ(MonthLength(1900, 2), 28);
  EXPECT_EQ(MonthLength(1996, 2), 29);
  EXPECT_EQ(MonthLength(1997, 2), 28);
  EXPECT_EQ(MonthLength(1997, 4), 30);
  EXPECT_EQ(MonthLength(1997, 13), -1);
  EXPECT_EQ(IsCommonYear(1996), 0);
  EXPECT_EQ(IsCommonYear(2100), 1);
  EXPECT_TRUE(IsValidDay(29, 2, 1996));
  EXPECT_FALSE(IsValidDay(29, 2, 1997));
  EXPECT_FALSE(IsValidMonth(0));
}

// Walking the whole calendar day by day visits every date once, in order,
// with the weekday advancing by one, and DateOfDayNumber inverts DayNumber.
TEST(DateTest, WalkWholeRange) {
  Date date = kFirstDate;
  int previous = DayNumber(date);
  int weekday = Weekday(date.year, date.month, date.day);
  // Also anchors the weekday the loop advances from.
  EXPECT_EQ(weekday, 6);  // 1 January 1994 was a Saturday
  const int64_t first_serial = SerialDay(date);
  // 24 years of 365 days plus the 6 leap days 1972..1992: 8760 + 6 = 8766.
  EXPECT_EQ(first_serial, 8766);  // days from 1 January 1970
  int days = 1;
  // n is assigned in the condition; the loop ends when NextDay fails on kLastDate, and days counts
  // the dates visited, including the first.
  for (int n; (n = NextDay(&date)) >= 0; ++days) {
    // DayNumbers only grow but skip each common year's slot 365, while serial days go up by
    // exactly one.
    ASSERT_GT(n, previous);
    ASSERT_EQ(n, DayNumber(date));
    Date back;
    ASSERT_TRUE(DateOfDayNumber(n, &back));
    ASSERT_EQ(back, date);
    ASSERT_EQ(SerialDay(date), first_serial + days);
    ASSERT_EQ(DateOfSerialDay(first_serial + days), date);
    weekday = (weekday + 1) % 7;
    ASSERT_EQ(Weekday(date.year, date.month, date.day), weekday);
    previous = n;
  }
  EXPECT_EQ(date, kLastDate);
  int leap_years = 0;
  for (int y = kYearBase; y <= kLastYear; ++y) leap_years += 1 - IsCommonYear(y);
  // Every real day is visited once: 365 per year plus one per leap year.
  EXPECT_EQ(days, kYearCount * 365 + leap_years);
  // The unused slot of a common year has no date.
  Date none;
  // 1994 is a common year, so its slot 365 has no date.
  EXPECT_FALSE(DateOfDayNumber(365, &none));
  EXPECT_FALSE(DateOfDayNumber(kDayCount, &none));
}

TEST(DateTest, WeekdaysAndNames) {
  EXPECT_EQ(Weekday(1996, 6, 3), 1);  // a Monday
  // 29 February 2000 is a real Tuesday, so a valid date can also give 2.
  EXPECT_EQ(Weekday(2000, 2, 29), 2);
  EXPECT_EQ(Weekday(1996, 13, 1), 2);  // invalid month
  EXPECT_EQ(Weekday(1997, 2, 29), 3);  // invalid day
  std::string name = "untouched";
  EXPECT_EQ(Weekday(1996, 6, 3, &name), 1);
  EXPECT_EQ(name, "Monday");
  name = "untouched";
  (void)Weekday(1997, 2, 29, &name);
  EXPECT_EQ(name, "untouched");
  EXPECT_EQ(MonthName(13, &name), 0);
  EXPECT_EQ(name, "untouched");
  EXPECT_EQ(MonthName(9, &name), 1);
  EXPECT_EQ(name, "September");
  EXPECT_EQ(WeekdayName(0), "Sunday");
  EXPECT_EQ(WeekdayName(7), "");
}

// Checks the ends of the range, steps across leap days and year ends, the week steps stopping on
// the first or last day, and a date that does not exist.
TEST(DateTest, DayStepsAtTheEnds) {
  Date date = kLastDate;
  EXPECT_EQ(NextDay(&date), -1);
  EXPECT_EQ(date, kLastDate);
  date = kFirstDate;
  EXPECT_EQ(PrevDay(&date), -1);
  EXPECT_EQ(date, kFirstDate);

  date = {1996, 2, 28};
  // The result is the new DayNumber, 791, as in the DayNumbers test.
  EXPECT_EQ(NextDay(&date), 791);
  EXPECT_EQ(date, (Date{1996, 2, 29}));
  date = {1996, 1, 1};
  EXPECT_GE(PrevDay(&date), 0);
  EXPECT_EQ(date, (Date{1995, 12, 31}));

  // A week stops on the last or first day instead of failing.
  date = {kLastYear, 12, 29};
  EXPECT_EQ(WeekForward(&date), 1);
  EXPECT_EQ(date, kLastDate);
  date = {kYearBase, 1, 3};
  EXPECT_EQ(WeekBack(&date), 1);
  EXPECT_EQ(date, kFirstDate);
  date = {1996, 2, 26};
  EXPECT_EQ(WeekForward(&date), 1);
  // The week crosses 29 February 1996, so it ends on 4 March and not on 5 March.
  EXPECT_EQ(date, (Date{1996, 3, 4}));

  date = {1997, 2, 30};  // does not exist
  EXPECT_EQ(NextDay(&date), -1);
  EXPECT_EQ(date, (Date{1997, 2, 30}));
}

// Each case names a step, its start, the expected result and the date afterwards; failing cases
// must leave the date as it was. 31 January has no day in February, so only the clamped step
// succeeds and lowers it to 29 or 28.
TEST(DateTest, MonthAndYearSteps) {
  struct Case {
    int (*step)(Date*);
    Date from;
    int result;
    Date to;
  } cases[] = {
      {NextMonth, {1996, 1, 31}, -1, {1996, 1, 31}},
      {NextMonth, {1996, 1, 29}, 1, {1996, 2, 29}},
      {NextMonth, {1996, 12, 15}, 1, {1997, 1, 15}},
      {NextMonth, {kLastYear, 12, 1}, -1, {kLastYear, 12, 1}},
      {PrevMonth, {1996, 3, 31}, -1, {1996, 3, 31}},
      {PrevMonth, {1997, 1, 31}, 1, {1996, 12, 31}},
      {PrevMonth, {kYearBase, 1, 5}, -1, {kYearBase, 1, 5}},
      {NextMonthClamped, {1996, 1, 31}, 1, {1996, 2, 29}},
      {NextMonthClamped, {1997, 1, 31}, 1, {1997, 2, 28}},
      {NextMonthClamped, {kLastYear, 12, 31}, -1, {kLastYear, 12, 31}},
      {PrevMonthClamped, {1996, 3, 31}, 1, {1996, 2, 29}},
      {PrevMonthClamped, {kYearBase, 1, 31}, -1, {kYearBase, 1, 31}},
      {NextYear, {1996, 2, 29}, -1, {1996, 2, 29}},
      {NextYear, {1996, 2, 28}, 1, {1997, 2, 28}},
      {NextYear, {kLastYear - 1, 12, 31}, 1, {kLastYear, 12, 31}},
      {NextYear, {kLastYear, 1, 1}, -1, {kLastYear, 1, 1}},
  };
  for (const Case& c : cases) {
    Date date = c.from;
    // The start date labels the case in both failure messages.
    EXPECT_EQ(c.step(&date), c.result) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    EXPECT_EQ(date, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
  }
}

// The message must show the calendar's real first and last days, including the last year of this
// build.
TEST(DateTest, Message1114NamesTheRealRange) {
  std::string text = Message1114Text();
  EXPECT_NE(text.find("between 1.1.1994. and 31.12." + std::to_string(kLastYear) + "."),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace tarvok
