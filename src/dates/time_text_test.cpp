/*
 * Checks slot numbers and their limits, the order of times, the 24-hour conversions, and the time
 * texts on both clocks.
 */
#include "dates/time_text.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(TimeSlotTest, SlotsAndOrder) {
  EXPECT_EQ(TimeSlot(0, 0, kBeforeNoon), 0);
  EXPECT_EQ(TimeSlot(11, 55, kAfterNoon), 287);
  // Noon written as 12 before noon shares slot 144 with 0 after noon.
  EXPECT_EQ(TimeSlot(12, 0, kBeforeNoon), 144);
  EXPECT_EQ(TimeSlot(0, 0, kAfterNoon), 144);
  EXPECT_EQ(TimeSlot(9, 34, kBeforeNoon), 114);  // 9:30 and 9:34 share a slot
  // An hour above 12, a minute above 55 and a negative value each give -1.
  EXPECT_EQ(TimeSlot(13, 0, kBeforeNoon), -1);
  EXPECT_EQ(TimeSlot(1, 56, kBeforeNoon), -1);
  EXPECT_EQ(TimeSlot(-1, 0, kBeforeNoon), -1);

  // Noon is stored as hour 0 after noon, which sorts after 11:50 before noon.
  const TimeOfDay morning{11, 50, kBeforeNoon}, noon{0, 0, kAfterNoon};
  EXPECT_EQ(CompareTimes(noon, morning), 1);
  EXPECT_EQ(CompareTimes(morning, noon), -1);
  EXPECT_EQ(CompareTimes(morning, morning), 0);
  // When the half and the hour match, the minute decides: 10 is later than 5.
  EXPECT_EQ(CompareTimes({3, 10, kBeforeNoon}, {3, 5, kBeforeNoon}), 1);

  EXPECT_EQ(From24Hour(0, 5), (TimeOfDay{0, 5, kBeforeNoon}));
  EXPECT_EQ(From24Hour(12, 0), (TimeOfDay{0, 0, kAfterNoon}));
  EXPECT_EQ(From24Hour(23, 59), (TimeOfDay{11, 59, kAfterNoon}));
  EXPECT_EQ(To24Hour({11, 59, kAfterNoon}), 23);
}

TEST(TimeTextTest, BothClocks) {
  struct Case {
    TimeOfDay time;
    const char* h24;
    const char* h12;
    const char* h12_spaced;
  } cases[] = {
      {{0, 5, kAfterNoon}, "12:05", "12:05pm", "12:05 pm"},
      {{9, 3, kBeforeNoon}, "09:03", "09:03am", "09:03 am"},
      {{11, 45, kAfterNoon}, "23:45", "11:45pm", "11:45 pm"},
      {{0, 0, kBeforeNoon}, "00:00", "00:00am", "00:00 am"},
      {{10, 30, kBeforeNoon}, "10:30", "10:30am", "10:30 am"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeText(ClockStyle::k24Hour, c.time), c.h24);
    // The 24-hour text ignores the separator, so the spaced and unspaced texts match.
    EXPECT_EQ(TimeTextSpaced(ClockStyle::k24Hour, c.time), c.h24);
    EXPECT_EQ(TimeText(ClockStyle::k12Hour, c.time), c.h12);
    EXPECT_EQ(TimeTextSpaced(ClockStyle::k12Hour, c.time), c.h12_spaced);
  }
}

}  // namespace
}  // namespace tarvok
