/*
 * Pins down the page arithmetic with concrete numbers: margins and trimming of both grids, hits on
 * cell borders and one pixel outside them, Mondays across a year end and in the calendar's first
 * week, a month that needs all six rows, and the cell text, heading and capacity helpers.
 */
#include "calendar/page_grid.h"

#include <gtest/gtest.h>

#include "calendar/page_texts.h"
#include "common/result.h"
#include "testing/calendar_testing.h"

namespace tarvok {
namespace {

TEST(PageGridTest, TheAreaLosesItsMarginsAndIsTrimmedToWholeCells) {
  // 823 - 20 = 803 -> 800 (by 4) and 801 (by 7); 461 - 50 = 411 -> 410 (by 2) and 408 (by 6).
  PageGrid week = WeekGrid(823, 461);
  EXPECT_EQ(week.area, (CellRect{10, 10, 800, 410}));
  // Cell 5 is column 1, row 1 of four columns.
  EXPECT_EQ(week.Cell(5), (CellRect{10 + 200, 10 + 205, 200, 205}));
  PageGrid month = MonthGrid(823, 461);
  EXPECT_EQ(month.area, (CellRect{10, 10, 798, 408}));
  // Cell 41 is column 6, row 5; 798 / 7 = 114 and 408 / 6 = 68.
  EXPECT_EQ(month.Cell(41), (CellRect{10 + 6 * 114, 10 + 5 * 68, 114, 68}));
  // Too small for a grid: no cells, no hits.
  EXPECT_EQ(MonthGrid(25, 55).CellAt(12, 12), -1);
}

TEST(PageGridTest, AClickFindsItsCellAndNothingOutside) {
  PageGrid week = WeekGrid(820, 460);  // cells of 200 x 205 from (10, 10)
  struct Case {
    int x, y, cell;
  } cases[] = {{10, 10, 0},  {209, 214, 0}, {210, 10, 1}, {809, 10, 3},  {10, 215, 4},
               {809, 419, 7}, {9, 10, -1},   {810, 10, -1}, {10, 420, -1}, {400, 440, -1}};
  // The cases take the first and last pixels of cell 0, the first pixels of cells 1 and 4, the
  // last pixels of cells 3 and 7, one pixel past each edge, and a point in the bottom margin.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(week.CellAt(c.x, c.y), c.cell);
  }
}

TEST(PageGridTest, TheWeekBeginsOnTheMondayOnOrBeforeTheDay) {
  EXPECT_EQ(WeekStart({1996, 6, 9}), (Date{1996, 6, 3}));  // a Sunday: six days back
  EXPECT_EQ(WeekStart({1996, 6, 3}), (Date{1996, 6, 3}));
  // A Wednesday: two days back, into the previous year.
  EXPECT_EQ(WeekStart({1997, 1, 1}), (Date{1996, 12, 30}));
  EXPECT_EQ(WeekCellDate({1996, 6, 3}, 6), (Date{1996, 6, 9}));
  EXPECT_EQ(WeekCellDate({1996, 6, 3}, 7), std::nullopt);
  // The title names the year only once, the year of its last day.
  EXPECT_EQ(WeekTitle(DateOrder::kDayFirst, {1996, 12, 30}), "30 December - 5 January 1997");

  // The calendar's first week begins in 1993: its first days are blank, and
  // there is no week before it.
  const Date first_monday = WeekStart({1994, 1, 1});
  EXPECT_EQ(first_monday, (Date{1993, 12, 27}));
  // Cell 4 is Friday 31 December 1993, before the calendar begins.
  EXPECT_EQ(WeekCellDate(first_monday, 4), std::nullopt);
  EXPECT_EQ(FirstDayInCalendar(first_monday), (Date{1994, 1, 1}));
  EXPECT_EQ(StepWeek(first_monday, false), std::nullopt);
  // Seven days after 27 December 1993.
  EXPECT_EQ(StepWeek(first_monday, true), (Date{1994, 1, 3}));
}

TEST(PageGridTest, AMonthWhoseFirstIsASaturdayUsesAllSixRows) {
  // 1 March 1997 was a Saturday.
  EXPECT_EQ(MonthFirstColumn(1997, 3), 6);
  EXPECT_EQ(MonthCellDate(1997, 3, 5), std::nullopt);
  EXPECT_EQ(MonthCellDate(1997, 3, 6), (Date{1997, 3, 1}));
  // 6 + 31 - 1 = 36, which is column 1 of row 5.
  EXPECT_EQ(MonthCellOf({1997, 3, 31}), 36);  // row 5
  EXPECT_EQ(MonthCellDate(1997, 3, 36), (Date{1997, 3, 31}));
  // Cell 37 would be day 32.
  EXPECT_EQ(MonthCellDate(1997, 3, 37), std::nullopt);
  EXPECT_EQ(MonthTitle(1997, 3), "March 1997");
}

class PageTextsTest : public CalendarFixture {};

TEST_F(PageTextsTest, ACellListsTheDayInTimeOrderAsFarAsItHolds) {
  ASSERT_TRUE(service_.StoreNew({kSampleUserToday}, Draft(14, 30, "review\nwith Ann")).done);
  ASSERT_TRUE(service_.StoreNew({kSampleUserToday}, Draft(9, 5, "dentist")).done);
  // Stored out of time order, the appointments read back in time order, and the line break becomes
  // a blank.
  EXPECT_EQ(CellLines(store_, kSampleUserToday, ClockStyle::k24Hour),
            (std::vector<std::string>{"09:05 dentist", "14:30 review with Ann"}));
  // A linked appointment's line carries the link marker.
  std::optional<StoredAppointment> dentist = store_.FindAt(kSampleUserToday, {9, 5});
  ASSERT_TRUE(dentist.has_value());
  dentist->record.link_count = 0;
  ASSERT_EQ(store_.Rewrite(dentist->offset, dentist->record), kOk);
  EXPECT_EQ(CellEntries(store_, kSampleUserToday, ClockStyle::k24Hour),
            (std::vector<CellEntry>{{"09:05 dentist", true}, {"14:30 review with Ann", false}}));
  EXPECT_EQ(WeekCellHeading(kSampleUserToday), "Monday 3");
  // 100 / 14 = 7 whole lines.
  EXPECT_EQ(CellCapacity(100, 14), 7);
  EXPECT_EQ(CellCapacity(100000, 14), kMaxCellLines);
  EXPECT_EQ(CellCapacity(-3, 14), 0);
}

}  // namespace
}  // namespace tarvok
