#include "daystore/record_kind.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/coding.h"
#include "dates/date.h"
#include "dates/time_slot.h"

namespace tarvok {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Appointment(int hour, int minute, int half) {
  Bytes b(kAppointmentKind.fixed_size, 0xAB);
  b[0] = hour, b[1] = minute, b[2] = half;
  return b;
}

Bytes Todo(uint32_t id, int priority, int year, int month, int day) {
  Bytes b(kTodoDayKind.fixed_size, 0xAB);
  EncodeFixed32(&b[0], id);
  b[4] = priority;
  EncodeInt32(&b[5], year), EncodeInt32(&b[9], month), EncodeInt32(&b[13], day);
  return b;
}

Bytes Id(const RecordKind& kind, uint32_t id) {
  Bytes b(kind.fixed_size, 0xAB);
  EncodeFixed32(&b[0], id);
  return b;
}

Bytes Anniversary(uint32_t id, int month, int day) {
  Bytes b = Id(kAnniversaryKind, id);
  EncodeInt32(&b[4], month), EncodeInt32(&b[8], day);
  return b;
}

Bytes Note(const char* title) {
  Bytes b(kNoteTextKind.fixed_size, 0xAB);
  EncodeText(&b[0], 21, title);
  return b;
}

TEST(RecordKindTest, CompareOperations) {
  struct Case {
    const RecordKind& kind;
    Bytes existing, added;
    int expected;
  } cases[] = {
      {kAppointmentKind, Appointment(9, 30, 1), Appointment(9, 34, 1), kSameItem},
      {kAppointmentKind, Appointment(9, 30, 1), Appointment(9, 25, 1), kSortsBefore},
      {kAppointmentKind, Appointment(9, 30, 1), Appointment(0, 0, 2), kSortsAfter},
      {kAppointmentKind, Appointment(12, 0, 1), Appointment(0, 0, 2), kSameItem},
      {kTodoDayKind, Todo(7, 3, 1996, 1, 1), Todo(7, 9, 1999, 1, 1), kSameItem},
      {kTodoDayKind, Todo(7, 5, 1996, 1, 1), Todo(8, 3, 1999, 1, 1), kSortsBefore},
      {kTodoDayKind, Todo(7, 3, 1996, 1, 1), Todo(8, 5, 1995, 1, 1), kSortsAfter},
      {kTodoDayKind, Todo(7, 3, 1996, 3, 1), Todo(8, 3, 1996, 2, 29), kSortsBefore},
      {kTodoDayKind, Todo(7, 3, 1996, 3, 1), Todo(8, 3, 1996, 3, 1), kSortsAfter},
      {kTodoMonthKind, Todo(7, 3, 1996, 3, 1), Todo(8, 3, 1997, 3, 1), kSortsAfter},
      {kPlannerKind, Id(kPlannerKind, 2000000), Id(kPlannerKind, 3000000), kSortsBefore},
      {kPlannerKind, Id(kPlannerKind, 2000000), Id(kPlannerKind, 1000000), kSortsAfter},
      {kPlannerKind, Id(kPlannerKind, 2000000), Id(kPlannerKind, 2000000), kSameItem},
      {kAnniversaryKind, Anniversary(4, 3, 5), Anniversary(4, 1, 1), kSameItem},
      {kAnniversaryKind, Anniversary(4, 3, 5), Anniversary(5, 2, 29), kSortsBefore},
      {kAnniversaryKind, Anniversary(4, 3, 5), Anniversary(5, 3, 5), kSortsAfter},
      {kNoteTextKind, Note("Shopping"), Note("sHOPPING"), kSameItem},
      {kNoteTextKind, Note("apple"), Note("Banana"), kSortsAfter},
      {kNoteTextKind, Note("banana"), Note("Apple"), kSortsBefore},
      {kNoteTextKind, Note("abc"), Note("ABCD"), kSortsAfter},
      {kNoteTextKind, Note("abcd"), Note("abc"), kSortsBefore},
      {kLinkProjectKind, Id(kLinkProjectKind, 5), Id(kLinkProjectKind, 3), kSortsBefore},
      {kLinkProjectKind, Id(kLinkProjectKind, 5), Id(kLinkProjectKind, 7), kSortsAfter},
      {kLinkProjectKind, Id(kLinkProjectKind, 5), Id(kLinkProjectKind, 5), kSameItem},
  };
  int i = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(c.kind.compare(c.existing.data(), c.added.data()), c.expected)
        << "case " << i << " (" << c.kind.name << ")";
    ++i;
  }
}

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
  EXPECT_EQ(SlotsOf(kTodoMonthKind).size(), static_cast<size_t>(12 * kYearCount));
  EXPECT_EQ(SlotsOf(kAppointmentKind).size(), static_cast<size_t>(kDayCount));
}

}  // namespace
}  // namespace tarvok
