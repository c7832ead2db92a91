/*
 * Stores appointments through the calendar fixture's service, then checks the overview's mark
 * count and clock texts, which marks the stored spans make busy, the last label on the 12-hour
 * clock and the empty result for a reversed hour range.
 */
#include "calendar/free_time_overview.h"

#include <gtest/gtest.h>

#include "testing/calendar_testing.h"

namespace tarvok {
namespace {

class FreeTimeOverviewTest : public CalendarFixture {};

TEST_F(FreeTimeOverviewTest, BusyFromStartToEndWithBothEndsIncluded) {
  AppointmentDraft meeting = Draft(9, 0, "meeting");
  meeting.end = From24Hour(9, 30);
  ASSERT_TRUE(service_.StoreNew({kSampleUserToday}, meeting).done);
  ASSERT_TRUE(service_.StoreNew({kSampleUserToday}, Draft(10, 10, "call")).done);

  std::vector<OverviewEntry> entries =
      FreeTimeOverview(store_, kSampleUserToday, 8, 10, ClockStyle::k24Hour);
  // Three hours of twelve five-minute marks each.
  ASSERT_EQ(entries.size(), 36u);  // 8:00 .. 10:55
  EXPECT_EQ(entries.front().text, "08:00");
  EXPECT_EQ(entries.back().text, "10:55");
  std::string busy;
  for (const OverviewEntry& e : entries) {
    if (e.busy) busy += e.text + " ";
  }
  EXPECT_EQ(busy, "09:00 09:05 09:10 09:15 09:20 09:25 09:30 10:10 ");

  // Hour 23 alone ends at 23:55, shown on the 12-hour clock.
  EXPECT_EQ(FreeTimeOverview(store_, kSampleUserToday, 23, 23, ClockStyle::k12Hour).back().text,
            "11:55pm");
  EXPECT_TRUE(FreeTimeOverview(store_, kSampleUserToday, 11, 10, ClockStyle::k24Hour).empty());
}

}  // namespace
}  // namespace tarvok
