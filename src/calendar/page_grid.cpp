/*
 * Turns a client-area size into a trimmed grid that Cell and CellAt share, and maps week and month
 * cells to dates: week days go through serial day numbers and drop out when DayNumber puts them
 * outside the calendar, while month cells count from day 1's weekday.
 */
#include "calendar/page_grid.h"

namespace tarvok {
namespace {

PageGrid GridOf(int client_width, int client_height, int columns, int rows) {
  PageGrid grid;
  grid.columns = columns;
  grid.rows = rows;
  int width = client_width - kPageMarginLeft - kPageMarginRight;
  int height = client_height - kPageMarginTop - kPageMarginBottom;
  // The area is too small, so it stays all zero: CellAt answers -1 everywhere and every Cell is
  // empty.
  if (width < columns || height < rows) return grid;
  // Drops the remainder so that all cells are equal whole pixels: a width of 803 gives 800 over 4
  // columns and 798 over 7.
  grid.area = {kPageMarginLeft, kPageMarginTop, width - width % columns, height - height % rows};
  return grid;
}

Date DaysLater(const Date& date, int days) { return DateOfSerialDay(SerialDay(date) + days); }

}  // namespace

CellRect PageGrid::Cell(int index) const {
  const int column = index % columns;
  const int row = index / columns;
  return {area.left + column * cell_width(), area.top + row * cell_height(), cell_width(),
          cell_height()};
}

int PageGrid::CellAt(int x, int y) const {
  // A non-empty area has at least one pixel per column and row, so the divisions below never meet
  // a zero cell size.
  if (area.width <= 0 || area.height <= 0) return -1;
  if (x < area.left || y < area.top || x >= area.left + area.width ||
      y >= area.top + area.height) {
    return -1;
  }
  // With cells of 200 x 205 from (10, 10), the point (809, 419) falls in row 1, column 3: cell 7.
  return (y - area.top) / cell_height() * columns + (x - area.left) / cell_width();
}

PageGrid WeekGrid(int client_width, int client_height) {
  return GridOf(client_width, client_height, kWeekColumns, kWeekRows);
}

PageGrid MonthGrid(int client_width, int client_height) {
  return GridOf(client_width, client_height, kMonthColumns, kMonthRows);
}

Date WeekStart(const Date& date) {
  // Weekday: 0 = Sunday, so Sunday goes back six days.
  const int back = (Weekday(date.year, date.month, date.day) + 6) % 7;
  return DaysLater(date, -back);
}

std::optional<Date> WeekCellDate(const Date& monday, int cell) {
  if (cell < 0 || cell > 6) return std::nullopt;
  Date day = DaysLater(monday, cell);
  if (DayNumber(day) < 0) return std::nullopt;
  return day;
}

std::optional<Date> FirstDayInCalendar(const Date& monday) {
  for (int cell = 0; cell < 7; ++cell) {
    if (std::optional<Date> day = WeekCellDate(monday, cell)) return day;
  }
  return std::nullopt;
}

std::optional<Date> StepWeek(const Date& monday, bool forward) {
  Date next = DaysLater(monday, forward ? 7 : -7);
  if (!FirstDayInCalendar(next).has_value()) return std::nullopt;
  return next;
}

int MonthFirstColumn(int year, int month) { return Weekday(year, month, 1); }

std::optional<Date> MonthCellDate(int year, int month, int cell) {
  // With day 1 in column 6, cell 6 holds day 1 and cell 36 holds day 31.
  const int day = cell - MonthFirstColumn(year, month) + 1;
  if (day < 1 || day > MonthLength(year, month)) return std::nullopt;
  return Date{year, month, day};
}

int MonthCellOf(const Date& date) {
  return MonthFirstColumn(date.year, date.month) + date.day - 1;
}

}  // namespace tarvok
