// The geometry of the Calendar's painted day page and of its clock, as plain
// functions: where the paper, the heading and the ruled rows lie, which row a
// point falls on, the two 20-pixel corners that turn the page, where the
// markers of a row go and whether they fit, and the angles of the clock's
// hands. The widgets only paint what these give.
#ifndef TARVOK_CALENDAR_VIEW_DAY_PAGE_GEOMETRY_H_
#define TARVOK_CALENDAR_VIEW_DAY_PAGE_GEOMETRY_H_

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <array>

namespace tarvok {

// The side of the square corners that turn the page.
inline constexpr int kCornerSize = 20;

struct DayPageLayout {
  QRect page;     // the paper
  QRect heading;  // the date heading, across the top of the paper
  QRect rows;     // the ruled area below the heading
  int row_height = 1;
  int page_size = 1;  // rows per screen, at least 1
};

// The page inside a widget of `size`: the paper is inset by `margin`, the
// heading is `heading_height` high, and the ruled area holds as many rows of
// `row_height` as fit above the lower corner.
DayPageLayout LayoutDayPage(const QSize& size, int margin, int heading_height, int row_height);

// The rectangle of the visible row `index` (0 = the top ruled line).
QRect RowRect(const DayPageLayout& layout, int index);

// The row of the day under `point`: first_visible + the ruled line under
// the point, when that row is in use (below `count`); -1 elsewhere.
int RowAtPoint(const DayPageLayout& layout, const QPoint& point, int first_visible, int count);

// The corners of the paper: the lower right turns on, the upper left back.
QRect NextCornerRect(const QRect& page);
QRect PreviousCornerRect(const QRect& page);
enum class PageCorner { kNone, kPrevious, kNext };
PageCorner CornerAt(const QRect& page, const QPoint& point);

// The columns of one row: the check mark of the selected row, the time, the
// three markers (recurring, alarm, call) in fixed places so that texts line
// up, and the text. A marker fits when its square lies inside the row; one
// that does not fit is not drawn.
enum RowMarker { kMarkerRecurring = 0, kMarkerAlarm = 1, kMarkerCall = 2, kMarkerCount = 3 };
struct RowColumns {
  QRect check;
  QRect time;
  std::array<QRect, kMarkerCount> markers;
  std::array<bool, kMarkerCount> fits{};
  QRect text;  // empty when nothing fits after the markers
};
RowColumns LayoutRow(const QRect& row, int time_width, int marker_size);

// The clock: angles in radians on the screen (y grows downwards), 0 pointing
// to three o'clock and growing clockwise, so -pi/2 points to twelve.
struct ClockHands {
  double minute = 0;  // minute * pi/30 - pi/2
  double hour = 0;    // hour * pi/6 + minute * pi/360 - pi/2
};
// `hour` 0..11 (the 12-hour form of the records), `minute` 0..59.
ClockHands ClockHandAngles(int hour, int minute);
// The 12 tick marks at 30 degree steps, starting at three o'clock.
std::array<double, 12> ClockTickAngles();
// The point at `radius` from `centre` in direction `angle`.
QPointF PointOnDial(const QPointF& centre, double radius, double angle);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_DAY_PAGE_GEOMETRY_H_
