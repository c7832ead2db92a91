/*
 * Computes the year grid's pixel layout with plain integer arithmetic: the cell size from the
 * client area, the rectangles of day cells, bands and month names, and the reverse map from a
 * point or a drag column back to a date.
 */
#include "planner/view/planner_grid_geometry.h"

#include <algorithm>

namespace tarvok {

GridGeometry FitGrid(int width, int height) {
  // Integer division narrows the grid; for example, 700 by 500 gives cells of 21 by 41.
  return {std::max(0, width) / kGridColumns, std::max(0, height) / kGridRows};
}

GridRect DayCell(const GridGeometry& grid, int month, int day) {
  return {(day - 1) * grid.cell_width, (month - 1) * grid.cell_height, grid.cell_width,
          grid.cell_height};
}

GridRect Band(const GridRect& cell, int band, int bands) {
  const int height = cell.height / bands;
  const int y = cell.y + band * height;
  // With a cell height of 41 and 5 bands, each band is 8 pixels and the last is 41 minus 32, which
  // is 9.
  const int last = band == bands - 1 ? cell.y + cell.height - y : height;
  return {cell.x, y, cell.width, last};
}

GridRect MonthNameCell(const GridGeometry& grid, int month) {
  return {31 * grid.cell_width, (month - 1) * grid.cell_height, 2 * grid.cell_width,
          grid.cell_height};
}

std::optional<Date> DayAt(const GridGeometry& grid, int year, int x, int y) {
  // A zero-sized cell would divide by zero, so it gives no day at all.
  if (grid.cell_width <= 0 || grid.cell_height <= 0 || x < 0 || y < 0) return std::nullopt;
  const int month = y / grid.cell_height + 1;
  const int day = x / grid.cell_width + 1;
  // Columns past the month's length, including the name columns, are no day.
  if (month > kGridRows || day > MonthLength(year, month)) return std::nullopt;
  return Date{year, month, day};
}

Date DragDay(const GridGeometry& grid, const Date& anchor, int x) {
  const int last = MonthLength(anchor.year, anchor.month);
  // For example, with anchor 10 April and x at 0, the column is 1 and clamps up to 10; with
  // zero-width cells, the anchor day is kept.
  const int column = grid.cell_width > 0 ? x / grid.cell_width + 1 : anchor.day;
  return Date{anchor.year, anchor.month, std::clamp(column, anchor.day, last)};
}

}  // namespace tarvok
