#include "daystore/record_kind.h"

#include <gtest/gtest.h>

#include "dates/date.h"

namespace tarvok {
namespace {

// The slot numbers as stored files hold them: every year has 366 slots from
// 1 January 1994 (slot 0), so 1996 starts at 732, 1997 at 1098 and 1999 at
// 1830. Written out rather than worked out, so that a change in the formulas
// cannot carry the expectations along with it.
TEST(RecordKindTest, AnchorSlotsAreTheStoredSlotNumbers) {
  struct Case {
    const char* name;
    int slot;
    int expected;
  };
  const Case cases[] = {
      {"anniversary January", AnniversaryAnchorSlot(1), 732},
      {"anniversary March (after 29 February)", AnniversaryAnchorSlot(3), 792},
      {"anniversary December", AnniversaryAnchorSlot(12), 1067},
      {"anniversary month 0", AnniversaryAnchorSlot(0), -1},
      {"anniversary month 13", AnniversaryAnchorSlot(13), -1},
      {"note folder 0", NoteFolderAnchorSlot(0), 1098},
      {"note folder 9", NoteFolderAnchorSlot(9), 1107},
      {"note folder -1", NoteFolderAnchorSlot(-1), -1},
      {"note folder 10", NoteFolderAnchorSlot(10), -1},
      {"link project anchor", LinkProjectAnchorSlot(), 1830},
      {"link project marker 0", LinkProjectMarkerSlot(0), 1831},
      {"link project marker 99 (11 April 1999)", LinkProjectMarkerSlot(99), 1930},
      {"link project marker -1", LinkProjectMarkerSlot(-1), -1},
      {"link project marker 100", LinkProjectMarkerSlot(100), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.slot, c.expected) << c.name;
}

TEST(RecordKindTest, SlotSetsListTheirSlots) {
  RecordKind kind{};
  kind.slot_set = SlotSet::kFirstOfMonth;
  std::vector<int> slots = SlotsOf(kind);
  ASSERT_EQ(slots.size(), static_cast<size_t>(12 * kYearCount));
  // 1994 is a common year: its months start at 0, 31, 59, ...; 1995 at 366.
  EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 3), (std::vector<int>{0, 31, 59}));
  EXPECT_EQ(slots[11], 334);
  EXPECT_EQ(slots[12], 366);
  EXPECT_EQ(slots[26], 792);  // 1 March 1996
  kind.slot_set = SlotSet::kEveryDay;
  EXPECT_EQ(SlotsOf(kind).size(), static_cast<size_t>(kDayCount));
  kind.slot_set = SlotSet::kAnniversaryAnchors;
  slots = SlotsOf(kind);
  ASSERT_EQ(slots.size(), 12u);
  EXPECT_EQ(slots.front(), 732);
  EXPECT_EQ(slots.back(), 1067);
  kind.slot_set = SlotSet::kNoteFolderAnchors;
  slots = SlotsOf(kind);
  ASSERT_EQ(slots.size(), 10u);
  EXPECT_EQ(slots.front(), 1098);
  EXPECT_EQ(slots.back(), 1107);
  kind.slot_set = SlotSet::kLinkProjectAnchor;
  EXPECT_EQ(SlotsOf(kind), std::vector<int>{1830});
}

}  // namespace
}  // namespace tarvok
