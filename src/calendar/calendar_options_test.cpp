/*
 * Checks the working-hours bytes both ways, the reading and writing of toremin.op through
 * CalendarOptions in a temporary directory, and the start-time, free-time and From/To helpers
 * against worked values. The file test relies on EnsureOptionFile laying down the ten default
 * suggestions before Suggestions is read, and on a freed item being reused by the next added text.
 */
#include "calendar/calendar_options.h"

#include <gtest/gtest.h>

#include "testing/temp_dir.h"
#include "users/option_file.h"

namespace tarvok {
namespace {

TEST(CalendarOptionsTest, WorkingHoursAreKeptAsHourAndHalf) {
  struct Case {
    WorkingHours hours;
    std::array<uint8_t, 4> bytes;
  };
  // Each case must round-trip: encoding the hours gives the bytes, and decoding those bytes gives
  // the same hours back.
  const Case cases[] = {
      {{7, 16}, {7, 1, 4, 2}},
      {{0, 12}, {0, 1, 12, 1}},
      {{13, 23}, {1, 2, 11, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeWorkingHours(c.hours), c.bytes);
    EXPECT_EQ(DecodeWorkingHours(c.bytes.data()), c.hours);
  }
  const uint8_t bad_half[4] = {7, 3, 4, 2};
  // Twelve after noon adds up to hour 24, which lies outside the day.
  const uint8_t past_midnight[4] = {7, 1, 12, 2};
  EXPECT_FALSE(DecodeWorkingHours(bad_half).has_value());
  EXPECT_FALSE(DecodeWorkingHours(past_midnight).has_value());
}

TEST(CalendarOptionsTest, FileKeepsHoursAndSuggestions) {
  TempDir dir;
  const std::string path = dir.File("toremin.op");
  CalendarOptions options(LocalFileSystem(), path);
  EXPECT_EQ(options.ReadWorkingHours(), (WorkingHours{7, 16}));  // no file yet
  ASSERT_TRUE(EnsureOptionFile(LocalFileSystem(), path, kCalendarOptions));
  std::vector<std::string> suggestions = options.Suggestions();
  ASSERT_EQ(suggestions.size(), 10u);
  EXPECT_EQ(suggestions[0], "Business meeting with ");
  EXPECT_EQ(suggestions[9], "Urgent call ");

  EXPECT_TRUE(options.WriteWorkingHours({8, 18}));
  EXPECT_EQ(options.ReadWorkingHours(), (WorkingHours{8, 18}));
  // Hour 24 is refused before the file is opened, so the stored hours stay 8 to 18.
  EXPECT_FALSE(options.WriteWorkingHours({8, 24}));

  EXPECT_TRUE(options.RemoveSuggestion("Phone "));
  EXPECT_TRUE(options.AddSuggestion("Gym"));  // takes the freed item
  EXPECT_FALSE(options.AddSuggestion(""));
  // Two hundred bytes leave no room for the terminating zero of a 200-byte item, so the limit is
  // 199.
  EXPECT_FALSE(options.AddSuggestion(std::string(200, 'x')));
  suggestions = options.Suggestions();
  ASSERT_EQ(suggestions.size(), 10u);
  // The added text fills the freed item in place, so the count stays ten and the text sits where
  // "Phone " was.
  EXPECT_EQ(suggestions[2], "Gym");
  // Once removed, the text is no longer found, so a second removal fails.
  EXPECT_FALSE(options.RemoveSuggestion("Phone "));
}

TEST(CalendarOptionsTest, StartTimeListRunsFromStartToEndHour) {
  std::vector<TimeEntry> list = StartTimeList({7, 16}, ClockStyle::k24Hour);
  // Nine hours of twelve five-minute steps, plus the closing 16:00 entry.
  ASSERT_EQ(list.size(), 9u * 12 + 1);
  EXPECT_EQ(list.front().text, "07:00");
  EXPECT_EQ(list[1].text, "07:05");
  EXPECT_EQ(list.back().text, "16:00");
  // 16:00 is kept as 4 after noon.
  EXPECT_EQ(list.back().time, (TimeOfDay{4, 0, kAfterNoon}));
  // Entry 12 of the 11-to-13 list lies one hour in, at noon, shown as "12:00pm" on the 12-hour
  // clock.
  EXPECT_EQ(StartTimeList({11, 13}, ClockStyle::k12Hour)[12].text, "12:00pm");
  EXPECT_TRUE(StartTimeList({9, 9}, ClockStyle::k24Hour).empty());
  EXPECT_TRUE(StartTimeList({10, 9}, ClockStyle::k24Hour).empty());
  EXPECT_EQ(StartTimeList({0, 23}, ClockStyle::k24Hour).size(), 23u * 12 + 1);

  EXPECT_EQ(StartTimeIndex(list, From24Hour(7, 10)), 2);
  // 20:00 lies outside 7 to 16, so the first entry is selected.
  EXPECT_EQ(StartTimeIndex(list, From24Hour(20, 0)), 0);
  EXPECT_EQ(StartTimeIndex({}, From24Hour(7, 0)), -1);
}

TEST(CalendarOptionsTest, FreeTimesLeaveOutTakenSlotsAndTheEndHour) {
  std::vector<TimeEntry> free = FreeTimeList(
      {9, 11}, {From24Hour(9, 0), From24Hour(10, 7), From24Hour(11, 0)}, ClockStyle::k24Hour);
  // 9:00 to 10:55 is 24 times; 9:00 and the slot of 10:07 are taken and 11:00 lies past the end,
  // which leaves 22.
  ASSERT_EQ(free.size(), 22u);
  EXPECT_EQ(free.front().text, "09:05");
  EXPECT_EQ(free[11].text, "10:00");
  EXPECT_EQ(free[12].text, "10:10");  // 10:07 takes the slot of 10:05
  EXPECT_EQ(free.back().text, "10:55");
  // A start equal to the end leaves no hour to list.
  EXPECT_TRUE(FreeTimeList({12, 12}, {}, ClockStyle::k24Hour).empty());
}

TEST(CalendarOptionsTest, FromAndToListsStayInOrder) {
  EXPECT_EQ(HourEntryText(7), "07:00");
  EXPECT_EQ(HourEntryText(16), "16:00");
  EXPECT_EQ(ToAfterFromChosen(8, 16), 16);
  EXPECT_EQ(ToAfterFromChosen(16, 16), 17);
  EXPECT_EQ(ToAfterFromChosen(23, 10), 23);
  EXPECT_EQ(FromAfterToChosen(7, 16), 7);
  EXPECT_EQ(FromAfterToChosen(7, 7), 6);
  EXPECT_EQ(FromAfterToChosen(5, 0), 0);
}

}  // namespace
}  // namespace tarvok
