/*
 * Pure arithmetic behind the Mini Calendar. It maps days to and from the 42 cells of a
 * Sunday-first grid, fits grids into pixel areas and hit-tests points, lays out twelve grids for a
 * year, and steps dates by month or year within the calendar's range. The widgets call these
 * functions with their present size each time; nothing here keeps state.
 */
#include "common/view/date_picker_geometry.h"

namespace tarvok {

int CellOfDay(int year, int month, int day) {
  if (!IsValidDay(day, month, year)) return -1;
  // 1 June 1996 falls in cell 6, so 30 June sits in 6 + 30 - 1 = 35, the sixth row.
  return Weekday(year, month, 1) + day - 1;
}

int DayOfCell(int year, int month, int cell) {
  if (!IsValidMonth(month) || cell < 0 || cell >= kGridCells) return 0;
  // In June 1996 cell 5 gives 0 and cell 36 gives 31, beyond the month, so also 0.
  const int day = cell - Weekday(year, month, 1) + 1;
  return day >= 1 && day <= MonthLength(year, month) ? day : 0;
}

MonthGridLayout MonthGridLayout::Fit(const PixelRect& area, bool weekday_row) {
  MonthGridLayout grid;
  grid.weekday_row = weekday_row;
  grid.cell_width = area.width / kGridColumns;
  grid.cell_height = area.height / (kGridRows + (weekday_row ? 1 : 0));
  // Integer division leaves up to six spare pixels across, and half of them go to the left: width
  // 282 gives cells of 40 and left + 1. Spare height stays at the bottom.
  grid.left = area.left + (area.width - grid.cell_width * kGridColumns) / 2;
  grid.top = area.top;
  return grid;
}

PixelRect MonthGridLayout::WeekdayRect(int column) const {
  return {left + column * cell_width, top, cell_width, weekday_row ? cell_height : 0};
}

PixelRect MonthGridLayout::CellRect(int cell) const {
  const int first_row = top + (weekday_row ? cell_height : 0);
  return {left + (cell % kGridColumns) * cell_width,
          first_row + (cell / kGridColumns) * cell_height, cell_width, cell_height};
}

int MonthGridLayout::CellAt(int x, int y) const {
  // Guards the divisions below when the area was too small for any cell.
  if (cell_width <= 0 || cell_height <= 0) return -1;
  const int first_row = top + (weekday_row ? cell_height : 0);
  if (x < left || y < first_row) return -1;
  const int column = (x - left) / cell_width;
  const int row = (y - first_row) / cell_height;
  if (column >= kGridColumns || row >= kGridRows) return -1;
  return row * kGridColumns + column;
}

PixelRect MonthGridLayout::Bounds() const {
  return {left, top, cell_width * kGridColumns, cell_height * (kGridRows + (weekday_row ? 1 : 0))};
}

YearLayout YearLayout::Fit(const PixelRect& area, int title_height) {
  YearLayout layout;
  layout.area = area;
  layout.title_height = title_height;
  // Three rows of months, each a title and six day rows, and one weekday row
  // over the first.
  layout.cell_height = (area.height - 3 * title_height) / (3 * kGridRows + 1);
  return layout;
}

PixelRect YearLayout::TitleRect(int month) const {
  const int row = (month - 1) / 4;
  const int column = (month - 1) % 4;
  const int block_width = area.width / 4;
  // Rows below the first also skip the weekday row: with titles of 16 and cells of 13, row 1
  // starts at 1 * (16 + 78) + 13 = 107.
  const int top =
      area.top + row * (title_height + kGridRows * cell_height) + (row > 0 ? cell_height : 0);
  return {area.left + column * block_width, top, block_width, title_height};
}

MonthGridLayout YearLayout::Grid(int month) const {
  const PixelRect title = TitleRect(month);
  // Only the top row of months carries weekday names, yet its cell height matches the others.
  const bool weekday_row = month <= 4;
  // A small gap keeps neighbouring months apart.
  const int gap = title.width / 12;
  const PixelRect cells{title.left + gap / 2, title.top + title_height, title.width - gap,
                        cell_height * (kGridRows + (weekday_row ? 1 : 0))};
  return MonthGridLayout::Fit(cells, weekday_row);
}

bool YearLayout::DayAt(int year, int x, int y, int* month, int* day) const {
  for (int m = 1; m <= 12; ++m) {
    const int cell = Grid(m).CellAt(x, y);
    if (cell < 0) continue;
    const int d = DayOfCell(year, m, cell);
    // A blank cell in the grid under the point means no day, and later months are not tried.
    if (d == 0) return false;
    *month = m;
    *day = d;
    return true;
  }
  return false;
}

int ClampDay(int year, int month, int day) {
  const int length = MonthLength(year, month);
  return day > length ? length : day;
}

bool StepMonth(Date* date, int direction) {
  // Any result other than 1 counts as no move.
  return (direction < 0 ? PrevMonthClamped(date) : NextMonthClamped(date)) == 1;
}

bool StepYear(Date* date, int direction) {
  Date next = *date;
  next.year += direction < 0 ? -1 : 1;
  if (next.year < kYearBase || next.year > kLastYear) return false;
  next.day = ClampDay(next.year, next.month, next.day);
  *date = next;
  return true;
}

}  // namespace tarvok
