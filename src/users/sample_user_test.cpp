/*
 * Checks that only the exact sample user name fixes today: other names leave the clock's date, and
 * the sample name switches to the fixed date.
 */
#include "users/sample_user.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace tarvok {
namespace {

TEST(SampleUserTest, OnlyTheSampleUserWorksOnTheFixedDay) {
  FixedClock clock(LocalDateTime{2001, 2, 3, 10, 0, 0});
  Today today(clock);
  Date date;
  // This differs from the sample name only in case and is still refused, because the match is
  // exact.
  EXPECT_FALSE(FixTodayForSampleUser("example", today));
  EXPECT_FALSE(FixTodayForSampleUser("Ann", today));
  (void)today.Get(&date);
  EXPECT_EQ(date, (Date{2001, 2, 3}));
  EXPECT_TRUE(FixTodayForSampleUser("Example", today));
  (void)today.Get(&date);
  EXPECT_EQ(date, (Date{1996, 6, 3}));
}

}  // namespace
}  // namespace tarvok
