/*
 * Checks Today against a fixed clock, and checks LastMoment's key texts, its parsing limits and
 * its first-reading rule.
 */
#include "users/last_moment.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "dates/today.h"

namespace tarvok {
namespace {

TEST(TodayTest, ClockDateFixedDateAndRange) {
  FixedClock clock({1997, 8, 14, 15, 7, 42});
  Today today(clock);
  Date date;
  EXPECT_EQ(today.Get(&date), 1);
  EXPECT_EQ(date, (Date{1997, 8, 14}));
  int second = 0;
  // The clock's 15:07 comes back in 12-hour form as 3:07 after noon, with the seconds given
  // separately.
  EXPECT_EQ(today.Now(&second), (TimeOfDay{3, 7, kAfterNoon}));
  EXPECT_EQ(second, 42);

  EXPECT_EQ(today.GetFixed(&date), -1);
  // 1997 is not a leap year, so 29 February is refused with -1.
  EXPECT_EQ(today.SetFixed({1997, 2, 29}), -1);
  EXPECT_EQ(today.SetFixed(kSampleUserToday), 1);
  EXPECT_EQ(today.Get(&date), 1);
  EXPECT_EQ(date, kSampleUserToday);

  // Outside the calendar the clock's date is reported, with -1.
  clock.Set({kLastYear + 1, 1, 1, 0, 0, 0});
  Today late(clock);
  EXPECT_EQ(late.Get(&date), -1);
  EXPECT_EQ(date, (Date{kLastYear + 1, 1, 1}));
}

TEST(LastMomentTest, KeyTexts) {
  EXPECT_EQ(LastDateText({1996, 6, 3}), "3-6-1996");
  EXPECT_EQ(LastTimeText({2, 5, kAfterNoon}), "14:5");
  EXPECT_EQ(LastTimeText({0, 0, kBeforeNoon}), "0:0");

  Date date;
  TimeOfDay time;
  EXPECT_TRUE(ParseLastDate("3-6-1996", &date));
  EXPECT_EQ(date, (Date{1996, 6, 3}));
  EXPECT_TRUE(ParseLastTime("14:5", &time));
  EXPECT_EQ(time, (TimeOfDay{2, 5, kAfterNoon}));
  EXPECT_TRUE(ParseLastTime("12:30", &time));
  EXPECT_EQ(time, (TimeOfDay{0, 30, kAfterNoon}));
  EXPECT_TRUE(ParseLastTime("0:7", &time));
  EXPECT_EQ(time, (TimeOfDay{0, 7, kBeforeNoon}));
  // "3-6", "" and "x-y-z" read missing or unparsable fields as 0. Each of these cases, and the
  // impossible dates, must make DayNumber negative.
  for (const char* bad : {"29-2-1997", "3-6", "", "x-y-z", "3-13-1996", "1-1-1993"}) {
    EXPECT_FALSE(ParseLastDate(bad, &date)) << bad;
  }
  for (const char* bad : {"24:00", "10:60", "-1:5"}) EXPECT_FALSE(ParseLastTime(bad, &time)) << bad;
  // Fields are cut to 9 characters: a run of digits is not read past them.
  EXPECT_TRUE(ParseLastTime("10:0000000005", &time));
  EXPECT_EQ(time, (TimeOfDay{10, 0, kBeforeNoon}));
}

TEST(LastMomentTest, FirstReadingRule) {
  FixedClock clock({1998, 5, 20, 9, 15, 0});
  Today today(clock);
  const Moment now{{1998, 5, 20}, {9, 15, kBeforeNoon}};
  const Moment stored{{1998, 5, 19}, {10, 40, kAfterNoon}};
  Moment moment;

  LastMoment first(today);
  // "22:40" becomes the 12-hour form {10, 40, after noon}, which matches `stored`.
  EXPECT_EQ(first.Read(std::string("19-5-1998"), std::string("22:40"), &moment), 1);
  EXPECT_EQ(moment, stored);
  // Every later reading takes now.
  EXPECT_EQ(first.Read(std::string("19-5-1998"), std::string("22:40"), &moment), 1);
  EXPECT_EQ(moment, now);
  EXPECT_EQ(first.TextsToWrite().last_date, "20-5-1998");
  EXPECT_EQ(first.TextsToWrite().last_time, "9:15");

  LastMoment absent(today);
  EXPECT_EQ(absent.Read(std::nullopt, std::string("22:40"), &moment), 1);
  EXPECT_EQ(moment, now);

  LastMoment invalid(today);
  // 31 April does not exist, so the first reading fails and remembers nothing.
  EXPECT_EQ(invalid.Read(std::string("31-4-1998"), std::string("22:40"), &moment), 0);
  EXPECT_FALSE(invalid.remembered().has_value());
  // After that failed first reading, the same keys yield now with 1.
  EXPECT_EQ(invalid.Read(std::string("31-4-1998"), std::string("22:40"), &moment), 1);
  EXPECT_EQ(moment, now);
}

}  // namespace
}  // namespace tarvok
