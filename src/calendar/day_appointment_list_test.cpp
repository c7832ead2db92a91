/*
 * Checks DayAppointmentList against a store filled through the fixture's service. The first test
 * covers row contents, blank rows, slot lookup and selection after Load; the second covers page
 * and day turning with a page size of 3.
 */
#include "calendar/day_appointment_list.h"

#include <gtest/gtest.h>

#include "testing/calendar_testing.h"

namespace tarvok {
namespace {

constexpr Date kDay{1996, 6, 4};

class DayAppointmentListTest : public CalendarFixture {
 protected:
  // Stores count appointments at 8:00, 9:00 and so on, each ending 30 minutes later. The latest
  // hour is stored first, so item 0 is stored last.
  void Fill(const Date& date, int count) {
    for (int i = count - 1; i >= 0; --i) {
      AppointmentDraft draft = Draft(8 + i, 0, "item " + std::to_string(i));
      draft.end = From24Hour(8 + i, 30);
      ASSERT_TRUE(service_.StoreNew({date}, draft).done);
    }
  }
};

TEST_F(DayAppointmentListTest, LoadFillsRowsInChainOrderAfterBlankRows) {
  Fill(kDay, 3);
  DayAppointmentList list;
  list.Load(store_, kDay);
  EXPECT_EQ(list.date(), kDay);
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.row(0).text, "item 0");
  EXPECT_EQ(list.row(2).text, "item 2");
  EXPECT_EQ(list.row(0).start, From24Hour(8, 0));
  EXPECT_EQ(list.row(0).offset, At(kDay, 8, 0).offset);
  EXPECT_EQ(list.row(0).item_id, 2);  // stored last
  EXPECT_EQ(RowTimeText(list.row(0), ClockStyle::k24Hour), "08:00-08:30");
  // The rows behind are blank, at their own five-minute times.
  EXPECT_TRUE(list.row(3).blank());
  EXPECT_EQ(list.row(3).start, (TimeOfDay{0, 15, kBeforeNoon}));
  EXPECT_EQ(list.row(150).start, (TimeOfDay{0, 30, kAfterNoon}));
  EXPECT_EQ(list.row(3).item_id, -1);
  EXPECT_EQ(RowTimeText(list.row(3), ClockStyle::k12Hour), "00:15am");
  // 9:02 lies in the 9:00 slot, which is row 1; nothing starts at noon.
  EXPECT_EQ(list.RowOf(From24Hour(9, 2)), 1);
  EXPECT_EQ(list.RowOf(From24Hour(12, 0)), -1);
  // Row 3 is blank, so selecting it fails and leaves the selection unchanged.
  EXPECT_FALSE(list.Select(3));
  EXPECT_TRUE(list.Select(2));
  EXPECT_EQ(list.Appointment(2)->record.item_id, list.row(2).item_id);
}

TEST_F(DayAppointmentListTest, PagesTurnIntoTheNeighbouringDays) {
  // Seven rows in pages of three start at 0, 3 and 6; the next day holds one appointment.
  Fill(kDay, 7);
  Fill({1996, 6, 5}, 1);
  DayAppointmentList list;
  list.set_page_size(3);
  list.Load(store_, kDay);
  EXPECT_EQ(list.last_visible(), 2);
  EXPECT_EQ(list.TurnForward(store_), DayAppointmentList::Turn::kPage);
  EXPECT_EQ(list.first_visible(), 3);
  EXPECT_EQ(list.TurnForward(store_), DayAppointmentList::Turn::kPage);
  EXPECT_EQ(list.first_visible(), 6);
  EXPECT_EQ(list.last_visible(), 6);
  EXPECT_TRUE(list.on_last_page());
  // Turning forward from the last page loads the next day at its first page.
  EXPECT_EQ(list.TurnForward(store_), DayAppointmentList::Turn::kDay);
  EXPECT_EQ(list.date(), (Date{1996, 6, 5}));
  EXPECT_EQ(list.first_visible(), 0);
  EXPECT_EQ(list.count(), 1);
  // Back from the first page: the previous day's last page.
  EXPECT_EQ(list.TurnBack(store_), DayAppointmentList::Turn::kDay);
  EXPECT_EQ(list.date(), kDay);
  EXPECT_EQ(list.first_visible(), 6);
  // Row 5 lies on the page starting at row 3.
  list.ScrollToRow(5);
  EXPECT_EQ(list.first_visible(), 3);
  EXPECT_EQ(list.TurnBack(store_), DayAppointmentList::Turn::kPage);
  EXPECT_EQ(list.first_visible(), 0);

  // An empty day is one page; the calendar's ends stop the turning.
  list.Load(store_, kLastDate);
  // The page size is still 3, so an empty day gives min(0 + 3, 0) - 1.
  EXPECT_EQ(list.last_visible(), -1);
  // kLastDate has no next day and kFirstDate has no previous one, so the date stays put.
  EXPECT_EQ(list.TurnForward(store_), DayAppointmentList::Turn::kNothing);
  list.Load(store_, kFirstDate);
  EXPECT_EQ(list.TurnBack(store_), DayAppointmentList::Turn::kNothing);
  EXPECT_EQ(list.date(), kFirstDate);
}

}  // namespace
}  // namespace tarvok
