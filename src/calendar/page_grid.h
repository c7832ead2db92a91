// The arithmetic of the Calendar's week and month pages: which rectangle a
// day's cell takes, which cell a point hits, and which day each cell holds.
//
// Both pages use the view's client area less a margin of 10 pixels left, top
// and right and 40 pixels at the bottom (where the title line goes), trimmed
// so that its width and height divide by the columns and rows:
//
//   week page   4 columns x 2 rows; Monday .. Sunday fill cells 0..6 row by
//               row, cell 7 stays empty
//   month page  7 columns x 6 rows; Sunday is column 0; day 1 stands in the
//               column of its week day and the days follow row by row
#ifndef TARVOK_CALENDAR_PAGE_GRID_H_
#define TARVOK_CALENDAR_PAGE_GRID_H_

#include <optional>

#include "dates/date.h"

namespace tarvok {

inline constexpr int kPageMarginLeft = 10;
inline constexpr int kPageMarginTop = 10;
inline constexpr int kPageMarginRight = 10;
inline constexpr int kPageMarginBottom = 40;

inline constexpr int kWeekColumns = 4;
inline constexpr int kWeekRows = 2;
inline constexpr int kMonthColumns = 7;
inline constexpr int kMonthRows = 6;

struct CellRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const CellRect&, const CellRect&) = default;
};

// The grid of one page for a client area of the given size.
struct PageGrid {
  CellRect area;  // the trimmed area; empty when the client area is too small
  int columns = 1;
  int rows = 1;

  [[nodiscard]] int cell_width() const { return area.width / columns; }
  [[nodiscard]] int cell_height() const { return area.height / rows; }
  [[nodiscard]] int cell_count() const { return columns * rows; }
  // The rectangle of cell `index` (row by row from the top left).
  [[nodiscard]] CellRect Cell(int index) const;
  // The cell under the point, or -1 outside the cells.
  [[nodiscard]] int CellAt(int x, int y) const;
};

[[nodiscard]] PageGrid WeekGrid(int client_width, int client_height);
[[nodiscard]] PageGrid MonthGrid(int client_width, int client_height);

// The Monday on or before `date` (it may lie before the calendar's first
// day: the first week of the calendar begins in the year before).
[[nodiscard]] Date WeekStart(const Date& date);
// The day of week cell `cell` (0..6) for the week beginning on `monday`;
// nullopt for cell 7 and for days outside the calendar.
[[nodiscard]] std::optional<Date> WeekCellDate(const Date& monday, int cell);
// The first day of the week beginning on `monday` that lies in the calendar
// (the date a week page shows), or nullopt when none does.
[[nodiscard]] std::optional<Date> FirstDayInCalendar(const Date& monday);
// The week beginning 7 days after or before `monday`; nullopt (a beep) when
// none of its days lies in the calendar.
[[nodiscard]] std::optional<Date> StepWeek(const Date& monday, bool forward);

// The column of day 1 of the month (0 = Sunday).
[[nodiscard]] int MonthFirstColumn(int year, int month);
// The day of month cell `cell` (0..41), or nullopt for a cell before day 1
// or after the month's last day.
[[nodiscard]] std::optional<Date> MonthCellDate(int year, int month, int cell);
// The cell of `date` on its month's page.
[[nodiscard]] int MonthCellOf(const Date& date);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_PAGE_GRID_H_
