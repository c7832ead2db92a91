/*
 * Checks the geometry functions without any widget: the day-to-cell mapping and its inverse,
 * point-to-cell hit tests for a month grid and for the year layout, and that month and year steps
 * stop at the calendar's ends and lower days the target month lacks.
 */
#include "common/view/date_picker_geometry.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(DatePickerGeometryTest, DaysSitInTheColumnOfTheirWeekday) {
  // 1 June 1996 was a Saturday, 1 September 1996 a Sunday.
  EXPECT_EQ(CellOfDay(1996, 6, 1), 6);
  EXPECT_EQ(CellOfDay(1996, 6, 30), 35);  // the sixth row
  EXPECT_EQ(CellOfDay(1996, 9, 1), 0);
  EXPECT_EQ(CellOfDay(1996, 2, 30), -1);
  EXPECT_EQ(DayOfCell(1996, 6, 5), 0);
  EXPECT_EQ(DayOfCell(1996, 6, 36), 0);
  EXPECT_EQ(DayOfCell(1996, 6, 42), 0);
  // Every day of every month of 1996 must come back from its cell.
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= MonthLength(1996, month); ++day)
      ASSERT_EQ(DayOfCell(1996, month, CellOfDay(1996, month, day)), day) << month << "/" << day;
}

TEST(DatePickerGeometryTest, PointsFindTheirCellsInBothViews) {
  // 282 / 7 gives cells 40 wide with two spare pixels, so left is 10 + 1; 210 / 7 rows gives 30
  // high, weekday row included.
  const MonthGridLayout grid = MonthGridLayout::Fit({10, 20, 282, 210}, true);
  EXPECT_EQ(grid.cell_width, 40);
  EXPECT_EQ(grid.cell_height, 30);
  EXPECT_EQ(grid.left, 11);
  // y 49 is the weekday row's last pixel row.
  EXPECT_EQ(grid.CellAt(11, 20 + 29), -1);  // the weekday row
  EXPECT_EQ(grid.CellAt(11, 50), 0);
  EXPECT_EQ(grid.CellAt(11 + 6 * 40 + 39, 50 + 5 * 30 + 29), 41);
  // x 291 is the first pixel past the seventh column.
  EXPECT_EQ(grid.CellAt(11 + 7 * 40, 50), -1);
  // x 10 is the spare pixel left of the grid.
  EXPECT_EQ(grid.CellAt(10, 50), -1);
  for (int cell = 0; cell < kGridCells; ++cell) {
    const PixelRect r = grid.CellRect(cell);
    ASSERT_EQ(grid.CellAt(r.left + r.width / 2, r.top + r.height / 2), cell);
    ASSERT_TRUE(grid.Bounds().Contains(r.left, r.top));
  }

  // Cells here are (300 - 48) / 19 = 13 high.
  const YearLayout year = YearLayout::Fit({0, 0, 500, 300}, 16);
  int month = 0;
  int day = 0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(year.Grid(m).weekday_row, m <= 4);
    for (int d = 1; d <= MonthLength(1997, m); ++d) {
      const PixelRect r = year.Grid(m).CellRect(CellOfDay(1997, m, d));
      ASSERT_TRUE(year.DayAt(1997, r.left + r.width / 2, r.top + r.height / 2, &month, &day));
      ASSERT_EQ(month, m);
      ASSERT_EQ(day, d);
    }
    // The month's name line is on no day.
    const PixelRect title = year.TitleRect(m);
    EXPECT_FALSE(year.DayAt(1997, title.left + title.width / 2, title.top + 1, &month, &day));
  }
  // The twelve grids stay inside the area.
  const PixelRect last = year.Grid(12).Bounds();
  EXPECT_LE(last.top + last.height, 300);
  EXPECT_LE(last.left + last.width, 500);
}

TEST(DatePickerGeometryTest, StepsStopAtTheEndsAndLowerTheDay) {
  struct Case {
    Date from;
    int direction;
    bool by_year;
    bool moved;
    Date to;
  };
  // The cases treat 1994 as the first year; a refused step must leave the date exactly as it was.
  const Case cases[] = {
      {{1996, 1, 31}, 1, false, true, {1996, 2, 29}},
      {{1996, 12, 15}, 1, false, true, {1997, 1, 15}},
      {{1997, 1, 15}, -1, false, true, {1996, 12, 15}},
      {{1994, 1, 10}, -1, false, false, {1994, 1, 10}},
      {{kLastYear, 12, 10}, 1, false, false, {kLastYear, 12, 10}},
      {{1996, 2, 29}, 1, true, true, {1997, 2, 28}},
      {{1994, 5, 5}, -1, true, false, {1994, 5, 5}},
      {{kLastYear, 5, 5}, 1, true, false, {kLastYear, 5, 5}},
  };
  for (const Case& c : cases) {
    Date date = c.from;
    const bool moved = c.by_year ? StepYear(&date, c.direction) : StepMonth(&date, c.direction);
    EXPECT_EQ(moved, c.moved) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    EXPECT_EQ(date, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
  }
}

}  // namespace
}  // namespace tarvok
