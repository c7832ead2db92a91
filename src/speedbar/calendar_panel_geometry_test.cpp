/*
 * Checks the day-to-cell mapping for months that start on different weekdays and have different
 * lengths, including a leap February. It also checks that the mapping goes both ways, and that a
 * 150-pixel panel places every cell where CellAt finds it again.
 */
#include "speedbar/calendar_panel_geometry.h"

#include <gtest/gtest.h>

#include "dates/date.h"

namespace tarvok {
namespace {

TEST(CalendarPanelGeometryTest, MonthsFillTheGridFromTheWeekdayOfTheFirst) {
  struct Case {
    int year, month;
    int first_cell, last_cell;
  } cases[] = {
      {1996, 9, 0, 29},   // starts on a Sunday: the first cell
      {1998, 2, 0, 27},   // 28 days from a Sunday: exactly four rows, two empty
      {1996, 6, 6, 35},   // starts on a Saturday: the 30th in the sixth row
      {2000, 2, 2, 30},   // a leap February
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
    const int length = MonthLength(c.year, c.month);
    EXPECT_EQ(PanelCellOfDay(c.year, c.month, 1), c.first_cell);
    EXPECT_EQ(PanelCellOfDay(c.year, c.month, length), c.last_cell);
    // The day after the last is not in the month and gives -1.
    EXPECT_EQ(PanelCellOfDay(c.year, c.month, length + 1), -1);
    int days = 0;
    // Each cell holding a day must map back to itself, and the count must equal the month length,
    // so no day is lost or doubled.
    for (int cell = 0; cell < kPanelCells; ++cell) {
      const int day = PanelDayOfCell(c.year, c.month, cell);
      if (day == 0) continue;
      ++days;
      EXPECT_EQ(PanelCellOfDay(c.year, c.month, day), cell);
    }
    EXPECT_EQ(days, length);
  }
  // February 1998: the last two rows hold no day.
  for (int cell = 28; cell < kPanelCells; ++cell) EXPECT_EQ(PanelDayOfCell(1998, 2, cell), 0);
  // Month 13 is invalid, and cell -1 lies before the grid; both give 0.
  EXPECT_EQ(PanelDayOfCell(1998, 13, 3), 0);
  EXPECT_EQ(PanelDayOfCell(1998, 2, -1), 0);
}

TEST(CalendarPanelGeometryTest, PointsFindTheirCellsAndNothingOffTheGrid) {
  const CalendarPanelLayout layout = CalendarPanelLayout::Fit(150);
  // (150 - 4 - 1) / 7 = 20.
  EXPECT_EQ(layout.cell_width, 20);
  EXPECT_GE(layout.grid_left, 2);
  EXPECT_LE(layout.GridBounds().right, 150 - 2);
  EXPECT_EQ(layout.GridBounds().top, layout.weekdays.bottom);
  EXPECT_LE(layout.heading.bottom, layout.weekdays.top);
  EXPECT_EQ(layout.heading.left, layout.previous.right);
  EXPECT_EQ(layout.heading.right, layout.next.left);
  for (int cell = 0; cell < kPanelCells; ++cell) {
    const Box box = layout.CellRect(cell);
    // The top-left pixel and the bottom-right pixel inside the exclusive edges must both hit the
    // same cell.
    ASSERT_EQ(layout.CellAt(box.left, box.top), cell);
    ASSERT_EQ(layout.CellAt(box.right - 1, box.bottom - 1), cell);
  }
  const Box grid = layout.GridBounds();
  // One pixel past each edge of the grid must miss it.
  EXPECT_EQ(layout.CellAt(grid.left - 1, grid.top), -1);
  EXPECT_EQ(layout.CellAt(grid.right, grid.top), -1);
  EXPECT_EQ(layout.CellAt(grid.left, grid.top - 1), -1);  // the weekday row
  EXPECT_EQ(layout.CellAt(grid.left, grid.bottom), -1);
}

}  // namespace
}  // namespace tarvok
