/*
 * Computes where the Link Manager canvas draws things and which cell lies under a point, using
 * only the metrics and the model's column sizes. CanvasMetrics holds the font-derived sizes and
 * the fixed gaps. HeaderRect, CellRect, CellAt and CanvasSize all place column `c` at the same
 * horizontal pitch of column_width plus kColumnGap. CellRect and CellAt use a vertical pitch of
 * cell_height plus kRowGap, and ConnectionPath builds its bends from the rectangles that CellRect
 * returns.
 */
#include "links/view/link_canvas_geometry.h"

#include <algorithm>

namespace tarvok {

CanvasMetrics CanvasMetrics::ForFont(int text_width, int font_height) {
  CanvasMetrics m;
  // The width is floored at 60, so narrow fonts still get usable cells. For example, text_width
  // 100 and font_height 16 give a width of 95, a cell height of 52 and a header height of 24,
  // while text_width 50 gives a width of 60.
  m.column_width = std::max(60, text_width - 5);
  m.cell_height = 2 * font_height + 20;
  m.header_height = font_height + 8;
  return m;
}

QRect HeaderRect(const CanvasMetrics& m, int column) {
  // With the default width of 120, column 2 starts at 10 + 2 * 140 = 290.
  return QRect(CanvasMetrics::kLeft + column * (m.column_width + CanvasMetrics::kColumnGap), 0,
               m.column_width, m.header_height);
}

QRect CellRect(const CanvasMetrics& m, CellPosition at) {
  const int x = CanvasMetrics::kLeft + at.column * (m.column_width + CanvasMetrics::kColumnGap);
  // Row 0 sits one row gap below the header. With the defaults, row 1 starts at 24 + 15 + 63 =
  // 102.
  const int y = m.header_height + CanvasMetrics::kRowGap +
                at.row * (m.cell_height + CanvasMetrics::kRowGap);
  return QRect(x, y, m.column_width, m.cell_height);
}

std::optional<CellPosition> CellAt(const CanvasMetrics& m, const LinkManagerModel& model,
                                   QPoint point) {
  for (int c = 0; c < kColumnCount; ++c) {
    const int rows = static_cast<int>(model.columns()[c].cells.size());
    const QRect first = CellRect(m, {c, 0});
    // QRect::right() is inclusive, so both edge pixels count as inside the column; a point in no
    // column's span falls through to nullopt.
    if (point.x() < first.left() || point.x() > first.right()) continue;
    const int pitch = m.cell_height + CanvasMetrics::kRowGap;
    const int offset = point.y() - first.top();
    // A point above the first cell, in the header or the gap below it, hits no cell.
    if (offset < 0) return std::nullopt;
    const int row = offset / pitch;
    // The check rejects rows past this column's last cell and points in a row gap. With the
    // defaults the pitch is 63: an offset of 50 gives row 0, but 50 % 63 = 50 is at least 48, so
    // the point lies in the gap.
    if (row >= rows || offset % pitch >= m.cell_height) return std::nullopt;
    return CellPosition{c, row};
  }
  return std::nullopt;
}

QSize CanvasSize(const CanvasMetrics& m, const LinkManagerModel& model) {
  size_t rows = 0;
  // The height follows the tallest column. The width runs to the last column's right edge plus a
  // margin equal to kLeft.
  for (const LinkColumn& column : model.columns()) rows = std::max(rows, column.cells.size());
  const QRect last_column = HeaderRect(m, kColumnCount - 1);
  const int height = m.header_height + CanvasMetrics::kRowGap +
                     static_cast<int>(rows) * (m.cell_height + CanvasMetrics::kRowGap);
  return QSize(last_column.right() + CanvasMetrics::kLeft, height + CanvasMetrics::kRowGap);
}

std::vector<QPoint> ConnectionPath(const CanvasMetrics& m, CellPosition from, CellPosition to) {
  const QRect a = CellRect(m, from);
  const QRect b = CellRect(m, to);
  const int half_gap = CanvasMetrics::kColumnGap / 2;
  // Sides: towards the other cell; within one column both use the right.
  const bool rightwards = to.column >= from.column;
  // right() is inclusive, so right() + 1 is the first pixel outside the cell. The gap x lies half
  // a column gap further out.
  const int leave_x = rightwards ? a.right() + 1 : a.left() - 1;
  const int leave_gap = rightwards ? a.right() + 1 + half_gap : a.left() - 1 - half_gap;
  const bool enter_left = to.column > from.column;
  // When `to` is left of `from`, the line enters on b's right side, which faces `from`. Within one
  // column `enter_left` is false, so both ends use the right side.
  const int enter_x = enter_left ? b.left() - 1 : b.right() + 1;
  const int enter_gap = enter_left ? b.left() - 1 - half_gap : b.right() + 1 + half_gap;
  // With kRowGap 15 this is b.top() - 8, the middle of the gap above `to`. For row 0 that gap lies
  // under the header.
  const int row_gap_y = b.top() - (CanvasMetrics::kRowGap + 1) / 2;
  const int ay = a.center().y();
  const int by = b.center().y();
  return {{leave_x, ay},   {leave_gap, ay}, {leave_gap, row_gap_y}, {enter_gap, row_gap_y},
          {enter_gap, by}, {enter_x, by}};
}

}  // namespace tarvok
