/*
 * Maps days to cells of the month grid and lays the panel out for a bar width. The cell of a day
 * is offset by the weekday of the 1st, and the reverse mapping undoes that offset. Fit computes
 * every box and the grid origin and cell size once; WeekdayRect, CellRect, CellAt and GridBounds
 * only derive positions from those fields.
 */
#include "speedbar/calendar_panel_geometry.h"

#include "dates/date.h"

namespace tarvok {
namespace {

constexpr int kMargin = 2;
constexpr int kHeadingHeight = 22;
constexpr int kStepButtonWidth = 20;
constexpr int kWeekdayHeight = 15;
constexpr int kCellHeight = 18;

}  // namespace

int PanelCellOfDay(int year, int month, int day) {
  if (!IsValidDay(day, month, year)) return -1;
  // June 1996 starts in column 6, so the 30th lands in cell 6 + 29 = 35.
  return Weekday(year, month, 1) + day - 1;
}

int PanelDayOfCell(int year, int month, int cell) {
  // The month is checked before Weekday or MonthLength sees it.
  if (!IsValidMonth(month) || cell < 0 || cell >= kPanelCells) return 0;
  const int day = cell - Weekday(year, month, 1) + 1;
  // Cells before the 1st give a day below 1 and cells past the end give one above the month
  // length; both become 0.
  return day >= 1 && day <= MonthLength(year, month) ? day : 0;
}

CalendarPanelLayout CalendarPanelLayout::Fit(int width) {
  CalendarPanelLayout layout;
  layout.previous = {kMargin, kMargin, kMargin + kStepButtonWidth, kMargin + kHeadingHeight};
  layout.next = {width - kMargin - kStepButtonWidth, kMargin, width - kMargin,
                 kMargin + kHeadingHeight};
  // The heading fills exactly the gap between the two step buttons.
  layout.heading = {layout.previous.right, kMargin, layout.next.left, kMargin + kHeadingHeight};
  // The minus 1 leaves room for the grid's closing line; width 150 gives 145 / 7 = 20.
  layout.cell_width = (width - 2 * kMargin - 1) / kPanelColumns;
  layout.cell_height = kCellHeight;
  // Centred across; the extra pixel is the grid's closing line.
  layout.grid_left = (width - kPanelColumns * layout.cell_width - 1) / 2;
  const int weekdays_top = layout.heading.bottom + kMargin;
  layout.weekdays = {layout.grid_left, weekdays_top,
                     layout.grid_left + kPanelColumns * layout.cell_width,
                     weekdays_top + kWeekdayHeight};
  layout.grid_top = layout.weekdays.bottom;
  return layout;
}

Box CalendarPanelLayout::WeekdayRect(int column) const {
  const int left = grid_left + column * cell_width;
  return {left, weekdays.top, left + cell_width, weekdays.bottom};
}

Box CalendarPanelLayout::CellRect(int cell) const {
  // Cell 9 lies in column 2 of row 1.
  const int left = grid_left + (cell % kPanelColumns) * cell_width;
  const int top = grid_top + (cell / kPanelColumns) * cell_height;
  return {left, top, left + cell_width, top + cell_height};
}

int CalendarPanelLayout::CellAt(int x, int y) const {
  // The width test keeps the divisions below off a zero cell width.
  if (!GridBounds().Contains(x, y) || cell_width <= 0) return -1;
  const int column = (x - grid_left) / cell_width;
  const int row = (y - grid_top) / cell_height;
  // Limits the result to 0..41.
  if (column >= kPanelColumns || row >= kPanelRows) return -1;
  return row * kPanelColumns + column;
}

Box CalendarPanelLayout::GridBounds() const {
  return {grid_left, grid_top, grid_left + kPanelColumns * cell_width,
          grid_top + kPanelRows * cell_height};
}

}  // namespace tarvok
