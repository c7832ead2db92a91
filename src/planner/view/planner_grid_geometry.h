// Geometry of the Planner's year grid: twelve month rows of 33 columns, days
// 1..n of a month in columns 0..n-1 and the month's name right of column 31.
// Plain functions, so the grid's arithmetic is tested without a widget.
#ifndef TARVOK_PLANNER_VIEW_PLANNER_GRID_GEOMETRY_H_
#define TARVOK_PLANNER_VIEW_PLANNER_GRID_GEOMETRY_H_

#include <optional>

#include "dates/date.h"

namespace tarvok {

inline constexpr int kGridColumns = 33;
inline constexpr int kGridRows = 12;
inline constexpr int kProjectBands = 5;
inline constexpr int kOverviewBands = 3;

struct GridRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const GridRect&, const GridRect&) = default;
};

struct GridGeometry {
  int cell_width = 0;
  int cell_height = 0;
  // The client area narrowed to 33 cells by 12.
  int width() const { return cell_width * kGridColumns; }
  int height() const { return cell_height * kGridRows; }
};

// The grid that fits a client area of `width` by `height`.
GridGeometry FitGrid(int width, int height);

// The cell of a day of `year`'s month `month` (1..12), day `day`.
GridRect DayCell(const GridGeometry& grid, int month, int day);
// Band `band` of `bands` in a day cell (project mode 5, overview 3); the
// last band takes what the division leaves.
GridRect Band(const GridRect& cell, int band, int bands);
// Where the month's name is drawn: the columns right of column 31.
GridRect MonthNameCell(const GridGeometry& grid, int month);

// The day of `year` at point (x, y); nullopt outside the days of a month.
std::optional<Date> DayAt(const GridGeometry& grid, int year, int x, int y);
// While dragging from `anchor`: the day of the anchor's month row at column
// x, kept between the anchor and the month's last day.
Date DragDay(const GridGeometry& grid, const Date& anchor, int x);

}  // namespace tarvok

#endif  // TARVOK_PLANNER_VIEW_PLANNER_GRID_GEOMETRY_H_
