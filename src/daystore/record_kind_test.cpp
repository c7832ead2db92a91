#include "daystore/record_kind.h"

#include <gtest/gtest.h>

#include "dates/date.h"

namespace tarvok {
namespace {

TEST(RecordKindTest, AnchorSlots) {
  EXPECT_EQ(AnniversaryAnchorSlot(3), DayNumber(1996, 3, 1));
  EXPECT_EQ(AnniversaryAnchorSlot(13), -1);
  EXPECT_EQ(NoteFolderAnchorSlot(9), DayNumber(1997, 1, 10));
  EXPECT_EQ(NoteFolderAnchorSlot(10), -1);
  EXPECT_EQ(LinkProjectAnchorSlot(), DayNumber(1999, 1, 1));
  // Markers run from 2 January through 11 April 1999, day by day.
  Date date{1999, 1, 2};
  for (int k = 0; k < kLinkProjectCount; ++k, (void)NextDay(&date)) {
    ASSERT_EQ(LinkProjectMarkerSlot(k), DayNumber(date));
  }
  EXPECT_EQ(LinkProjectMarkerSlot(99), DayNumber(1999, 4, 11));
  EXPECT_EQ(LinkProjectMarkerSlot(100), -1);
  RecordKind kind{};
  kind.slot_set = SlotSet::kFirstOfMonth;
  EXPECT_EQ(SlotsOf(kind).size(), static_cast<size_t>(12 * kYearCount));
  kind.slot_set = SlotSet::kEveryDay;
  EXPECT_EQ(SlotsOf(kind).size(), static_cast<size_t>(kDayCount));
}

}  // namespace
}  // namespace tarvok
