#include "planner/view/planner_grid_geometry.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(PlannerGridGeometryTest, CellsBandsAndHits) {
  const GridGeometry grid = FitGrid(700, 500);  // narrowed to 693 x 492
  EXPECT_EQ(grid.width(), 693);
  EXPECT_EQ(grid.height(), 492);
  EXPECT_EQ(DayCell(grid, 2, 3), (GridRect{42, 41, 21, 41}));
  EXPECT_EQ(MonthNameCell(grid, 1), (GridRect{651, 0, 42, 41}));
  // Five bands of 8 pixels; the last takes the remainder.
  EXPECT_EQ(Band(DayCell(grid, 1, 1), 0, 5), (GridRect{0, 0, 21, 8}));
  EXPECT_EQ(Band(DayCell(grid, 1, 1), 4, 5), (GridRect{0, 32, 21, 9}));

  EXPECT_EQ(DayAt(grid, 1996, 42, 41), (Date{1996, 2, 3}));
  EXPECT_EQ(DayAt(grid, 1996, 28 * 21, 41), (Date{1996, 2, 29}));  // leap year
  EXPECT_FALSE(DayAt(grid, 1997, 28 * 21, 41));                    // no 29 Feb
  EXPECT_FALSE(DayAt(grid, 1996, 31 * 21, 0));                     // the month's name
  EXPECT_FALSE(DayAt(grid, 1996, 0, 12 * 41));                     // below December

  // Dragging stays in the anchor's row, between it and the month's end.
  const Date anchor{1996, 4, 10};
  EXPECT_EQ(DragDay(grid, anchor, 0), anchor);
  EXPECT_EQ(DragDay(grid, anchor, 20 * 21), (Date{1996, 4, 21}));
  EXPECT_EQ(DragDay(grid, anchor, 690), (Date{1996, 4, 30}));
}

}  // namespace
}  // namespace tarvok
