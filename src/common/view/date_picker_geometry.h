// The geometry of the Mini Calendar, without any widget: which cell of a
// month grid holds a day, which day is under a point, where the twelve grids
// of the year view lie, and how "<" and ">" step through the calendar.
//
// A month grid has 7 columns (Sunday first) and 6 rows; day 1 stands in the
// column of its weekday in the first row, so cell = weekday of the 1st +
// day - 1.
#ifndef TARVOK_COMMON_VIEW_DATE_PICKER_GEOMETRY_H_
#define TARVOK_COMMON_VIEW_DATE_PICKER_GEOMETRY_H_

#include "dates/date.h"

namespace tarvok {

inline constexpr int kGridColumns = 7;
inline constexpr int kGridRows = 6;
inline constexpr int kGridCells = kGridColumns * kGridRows;

// The cell 0..41 of `day`, or -1 for a day the month does not have.
int CellOfDay(int year, int month, int day);
// The day in `cell`, or 0 for a cell before the 1st or after the last day.
int DayOfCell(int year, int month, int cell);

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Contains(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// One month grid in pixels: an optional row of weekday names, then 6 rows of
// day cells.
struct MonthGridLayout {
  int left = 0;
  int top = 0;  // top of the weekday row (of the first day row without it)
  int cell_width = 0;
  int cell_height = 0;
  bool weekday_row = true;

  // The grid filling `area` (centred across when the width does not divide
  // by 7).
  static MonthGridLayout Fit(const PixelRect& area, bool weekday_row);

  PixelRect WeekdayRect(int column) const;
  PixelRect CellRect(int cell) const;
  // The cell under (x, y), or -1.
  int CellAt(int x, int y) const;
  // The whole grid, weekday row included.
  PixelRect Bounds() const;
};

// The year view: twelve month grids in 4 columns and 3 rows, each under a
// line with its month's name; weekday names only over the first row.
struct YearLayout {
  PixelRect area;
  int title_height = 0;
  int cell_height = 0;

  static YearLayout Fit(const PixelRect& area, int title_height);

  // The line of month 1..12's name and its grid.
  PixelRect TitleRect(int month) const;
  MonthGridLayout Grid(int month) const;
  // The month and day under (x, y) in `year`: false when the point is on no
  // day.
  bool DayAt(int year, int x, int y, int* month, int* day) const;
};

// The day lowered to the month's length.
int ClampDay(int year, int month, int day);

// "<" and ">" of the month view: one month back or on, across the year, the
// day lowered when the month is shorter. False (date unchanged) at January
// of the first year and December of the last.
bool StepMonth(Date* date, int direction);
// "<" and ">" of the year view: one year back or on, 29 February lowered to
// the 28th. False (date unchanged) at the first and the last year.
bool StepYear(Date* date, int direction);

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_DATE_PICKER_GEOMETRY_H_
