// The Calendar's panel on the speed bar, without any widget: a heading with
// the shown month and year between a previous and a next button, a row of
// weekday letters, and the month grid of 7 columns (Sunday first) and 6 rows.
// Day 1 stands in the column of its weekday in the first row, so the cell of
// a day is the weekday of the 1st plus the day minus 1.
#ifndef TARVOK_SPEEDBAR_CALENDAR_PANEL_GEOMETRY_H_
#define TARVOK_SPEEDBAR_CALENDAR_PANEL_GEOMETRY_H_

#include "speedbar/speed_bar_geometry.h"

namespace tarvok {

inline constexpr int kPanelColumns = 7;
inline constexpr int kPanelRows = 6;
inline constexpr int kPanelCells = kPanelColumns * kPanelRows;

// The cell 0..41 of `day`, or -1 for a day the month does not have.
[[nodiscard]] int PanelCellOfDay(int year, int month, int day);
// The day in `cell`, or 0 for a cell before the 1st or after the last day.
[[nodiscard]] int PanelDayOfCell(int year, int month, int cell);

struct CalendarPanelLayout {
  Box previous;  // one month back
  Box heading;   // "June 1996": opens the Mini Calendar
  Box next;      // one month on
  Box weekdays;  // the row of weekday letters
  int grid_left = 0;
  int grid_top = 0;
  int cell_width = 0;
  int cell_height = 0;

  // The panel across a bar `width` pixels wide, from its top.
  [[nodiscard]] static CalendarPanelLayout Fit(int width);

  [[nodiscard]] Box WeekdayRect(int column) const;
  [[nodiscard]] Box CellRect(int cell) const;
  // The cell under (x, y), or -1 off the grid.
  [[nodiscard]] int CellAt(int x, int y) const;
  // The grid with its lines.
  [[nodiscard]] Box GridBounds() const;
};

}  // namespace tarvok

#endif  // TARVOK_SPEEDBAR_CALENDAR_PANEL_GEOMETRY_H_
