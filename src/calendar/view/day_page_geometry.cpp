/*
 * Plain functions turning a widget size, a point or a time into the day page's rectangles and the
 * clock's angles. LayoutDayPage fixes the paper, heading, ruled area, row height and rows per
 * page, and RowRect and RowAtPoint both work from that result, so drawing and hit testing agree on
 * every line. The corner rectangles are derived from the paper alone, and LayoutRow splits one row
 * into check, time, marker and text columns at fixed offsets so that texts line up. The clock
 * functions give angles in screen coordinates, where y grows downwards.
 */
#include "calendar/view/day_page_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvok {
namespace {

// Space between the columns of a row.
constexpr int kColumnGap = 4;
// Space between two markers.
constexpr int kMarkerGap = 2;

}  // namespace

DayPageLayout LayoutDayPage(const QSize& size, int margin, int heading_height, int row_height) {
  DayPageLayout layout;
  // A row height of at least 1 keeps the divisions here and in RowAtPoint from dividing by zero.
  layout.row_height = std::max(row_height, 1);
  // The paper is never narrower than two corners nor lower than the heading plus two corners; a
  // 100 x 60 widget with margin 10 and heading 40 gets paper 80 high.
  const int width = std::max(size.width() - 2 * margin, 2 * kCornerSize);
  const int height = std::max(size.height() - 2 * margin, heading_height + 2 * kCornerSize);
  layout.page = QRect(margin, margin, width, height);
  layout.heading = QRect(layout.page.left(), layout.page.top(), width, heading_height);
  // The ruled area ends above the lower corner, so the corner never covers a
  // row's text.
  const int top = layout.heading.bottom() + 1;
  // The ruled area stops one corner above the paper's bottom; e.g. paper from y 10 to 289 with
  // heading 40 gives rows from 50 to 269.
  const int bottom = layout.page.bottom() - kCornerSize;
  layout.rows = QRect(layout.page.left(), top, width, std::max(bottom - top + 1, 0));
  // At least one row per page even when none fits: in the 100 x 60 case the ruled area is 20 high,
  // 20 / 22 = 0, so page_size is 1.
  layout.page_size = std::max(layout.rows.height() / layout.row_height, 1);
  return layout;
}

QRect RowRect(const DayPageLayout& layout, int index) {
  return QRect(layout.rows.left(), layout.rows.top() + index * layout.row_height,
               layout.rows.width(), layout.row_height);
}

int RowAtPoint(const DayPageLayout& layout, const QPoint& point, int first_visible, int count) {
  if (!layout.rows.contains(point)) return -1;
  // E.g. rows from y 50, 22 high: a point at y 72 gives (72 - 50) / 22 = 1, the second line.
  const int line = (point.y() - layout.rows.top()) / layout.row_height;
  // Points in the leftover strip below the last whole line belong to no row.
  if (line >= layout.page_size) return -1;
  const int row = first_visible + line;
  return row < count ? row : -1;
}

QRect NextCornerRect(const QRect& page) {
  return QRect(page.right() - kCornerSize + 1, page.bottom() - kCornerSize + 1, kCornerSize,
               kCornerSize);
}

QRect PreviousCornerRect(const QRect& page) {
  return QRect(page.left(), page.top(), kCornerSize, kCornerSize);
}

PageCorner CornerAt(const QRect& page, const QPoint& point) {
  // Since the paper is at least two corners wide and high, the two squares never overlap and at
  // most one matches.
  if (PreviousCornerRect(page).contains(point)) return PageCorner::kPrevious;
  if (NextCornerRect(page).contains(point)) return PageCorner::kNext;
  return PageCorner::kNone;
}

RowColumns LayoutRow(const QRect& row, int time_width, int marker_size) {
  RowColumns columns;
  // Marker squares are centred vertically: a 22-pixel row and 16-pixel markers give a top 3 below
  // the row's.
  const int square_top = row.top() + (row.height() - marker_size) / 2;
  int x = row.left() + kColumnGap;
  columns.check = QRect(x, square_top, marker_size, marker_size);
  x += marker_size + kColumnGap;
  columns.time = QRect(x, row.top(), time_width, row.height());
  x += time_width + kColumnGap;
  const int limit = row.right() - kColumnGap;
  for (int i = 0; i < kMarkerCount; ++i) {
    columns.markers[i] = QRect(x, square_top, marker_size, marker_size);
    // A marker fits only if the row is tall enough and its right edge stays within 4 pixels of the
    // row's end; in a row from 0 to 109 the limit is 105, so a marker at 88 (right 103) fits and
    // one at 106 does not.
    columns.fits[i] = marker_size <= row.height() && columns.markers[i].right() <= limit;
    x += marker_size + kMarkerGap;
  }
  x += kColumnGap;
  // After the three markers x is 146 in a row from 0 with time width 60 and 16-pixel markers; with
  // limit 295 the text gets 295 - 146 + 1 = 150 pixels.
  if (x < limit) columns.text = QRect(x, row.top(), limit - x + 1, row.height());
  return columns;
}

ClockHands ClockHandAngles(int hour, int minute) {
  constexpr double kPi = std::numbers::pi;
  ClockHands hands;
  // Six degrees per minute from twelve: minute 15 gives 15π/30 - π/2 = 0, three o'clock.
  hands.minute = minute * kPi / 30 - kPi / 2;
  // The hour hand moves 30 degrees per hour plus half a degree per minute, so at 6:30 it is
  // halfway between six and seven.
  hands.hour = hour * kPi / 6 + minute * kPi / 360 - kPi / 2;
  return hands;
}

std::array<double, 12> ClockTickAngles() {
  std::array<double, 12> angles;
  for (int i = 0; i < 12; ++i) angles[i] = i * std::numbers::pi / 6;
  return angles;
}

QPointF PointOnDial(const QPointF& centre, double radius, double angle) {
  // With y growing downwards, a positive sine points down the screen, so angles grow clockwise.
  return QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
}

}  // namespace tarvok
