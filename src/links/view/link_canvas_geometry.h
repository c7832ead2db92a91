// Where the Link Manager's canvas puts things: five columns of cells under a
// header row, the gaps between them, and the lines that join a selected
// cell to its partners through the middle of the gaps. Plain functions, so
// that they are tested without a widget.
#ifndef TARVOK_LINKS_VIEW_LINK_CANVAS_GEOMETRY_H_
#define TARVOK_LINKS_VIEW_LINK_CANVAS_GEOMETRY_H_

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

#include "links/link_manager_model.h"

namespace tarvok {

struct CanvasMetrics {
  int column_width = 120;  // the width of "XX/XX/XXXX XXXX" in the cell font, less 5
  int cell_height = 48;    // two lines of the cell font and 20
  int header_height = 24;  // the column names
  static constexpr int kLeft = 10;
  static constexpr int kColumnGap = 20;
  static constexpr int kRowGap = 15;

  // The metrics for a cell font of `text_width` for the sample text and
  // `font_height` per line.
  static CanvasMetrics ForFont(int text_width, int font_height);
};

// The rectangle of a column's header and of a cell, in canvas coordinates.
QRect HeaderRect(const CanvasMetrics& m, int column);
QRect CellRect(const CanvasMetrics& m, CellPosition at);
// The cell under `point`; nullopt outside every cell.
std::optional<CellPosition> CellAt(const CanvasMetrics& m, const LinkManagerModel& model,
                                   QPoint point);
// The size the canvas needs for the model.
QSize CanvasSize(const CanvasMetrics& m, const LinkManagerModel& model);

// The line from cell `from` to cell `to`: it leaves `from` at the side that
// faces `to` (the right side within one column), runs along the middle of
// the column gap, along the middle of the row gap above `to`, along the gap
// beside `to`, and enters `to` at that side.
std::vector<QPoint> ConnectionPath(const CanvasMetrics& m, CellPosition from, CellPosition to);

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_LINK_CANVAS_GEOMETRY_H_
