/*
 * Paints the selected date's month as one grid, or its whole year as twelve small grids, and turns
 * left clicks into dates. The date and the view flag are the only state, and both setters schedule
 * a repaint. Painting, clicks and CentreOf each compute their layout from the widget's present
 * size, so a resize needs no bookkeeping. A click goes from the point through DateAt to SetDate
 * and then to the signal, so listeners already see the new date.
 */
#include "common/view/calendar_pane.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "common/string_table.h"

namespace tarvok {
namespace {

// ShortWeekday adds the column 0..6 to this id, so the seven short names must sit at consecutive
// ids.
constexpr int kStrSundayShort = 2030;  // "Su" .. 2036 "Sa"

QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width, r.height); }

QString ShortWeekday(int column) {
  std::string_view text = String(kStrSundayShort + column);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CalendarPane::CalendarPane(QWidget* parent) : QWidget(parent) {
  setObjectName("calendar_pane");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(196, 168);
}

void CalendarPane::SetDate(const Date& date) {
  date_ = date;
  update();
}

void CalendarPane::SetYearView(bool year_view) {
  year_view_ = year_view;
  update();
}

MonthGridLayout CalendarPane::MonthLayout() const {
  return MonthGridLayout::Fit({0, 0, width(), height()}, true);
}

YearLayout CalendarPane::YearLayoutNow() const {
  // The months' names take a line of about a fifteenth of the height.
  return YearLayout::Fit({0, 0, width(), height()}, std::max(14, height() / 17));
}

QPoint CalendarPane::CentreOf(const Date& date) const {
  // A date is shown only in the displayed year, and in the month view only in the displayed month;
  // in the year view all twelve months are shown.
  if (date.year != date_.year || (!year_view_ && date.month != date_.month)) return {-1, -1};
  const MonthGridLayout grid = year_view_ ? YearLayoutNow().Grid(date.month) : MonthLayout();
  const int cell = CellOfDay(date.year, date.month, date.day);
  if (cell < 0) return {-1, -1};
  return ToQRect(grid.CellRect(cell)).center();
}

bool CalendarPane::DateAt(const QPoint& point, Date* date) const {
  if (year_view_) {
    int month = 0;
    int day = 0;
    // DayAt writes month and day only on success, so *date stays untouched on a miss.
    if (!YearLayoutNow().DayAt(date_.year, point.x(), point.y(), &month, &day)) return false;
    *date = {date_.year, month, day};
    return true;
  }
  const int cell = MonthLayout().CellAt(point.x(), point.y());
  // A point on no cell (-1) and a blank cell before the 1st or after the last day both end as day
  // 0.
  const int day = cell < 0 ? 0 : DayOfCell(date_.year, date_.month, cell);
  if (day == 0) return false;
  *date = {date_.year, date_.month, day};
  return true;
}

void CalendarPane::mousePressEvent(QMouseEvent* event) {
  Date clicked;
  if (event->button() != Qt::LeftButton || !DateAt(event->position().toPoint(), &clicked)) return;
  SetDate(clicked);
  emit DayClicked(clicked);
}

void CalendarPane::mouseDoubleClickEvent(QMouseEvent* event) {
  Date clicked;
  if (event->button() != Qt::LeftButton || !DateAt(event->position().toPoint(), &clicked)) return;
  // The date is set before the signal, as for a single click, so listeners see it already changed.
  SetDate(clicked);
  emit DayDoubleClicked(clicked);
}

void CalendarPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  if (!year_view_) {
    PaintGrid(painter, MonthLayout(), date_.month, true);
    return;
  }
  // The twelve small grids take a font sized to their cells.
  const YearLayout layout = YearLayoutNow();
  // Every month's grid has the same cell size, because the weekday row adds height rather than
  // shrinking cells, so month 1 stands for all twelve when sizing the font.
  const MonthGridLayout first = layout.Grid(1);
  QFont day_font = font();
  // The day font is 9/16 of the cell width, at most two pixels under the cell height and never
  // under 7: cells 16 wide and 12 high give min(10, 9) = 9 pixels.
  day_font.setPixelSize(std::max(7, std::min(first.cell_height - 2, first.cell_width * 9 / 16)));
  QFont title_font = font();
  title_font.setBold(true);
  title_font.setPixelSize(std::max(8, layout.title_height - 4));
  for (int month = 1; month <= 12; ++month) {
    painter.setFont(title_font);
    painter.setPen(month == date_.month ? palette().color(QPalette::Highlight)
                                        : palette().color(QPalette::Text));
    painter.drawText(ToQRect(layout.TitleRect(month)), Qt::AlignCenter,
                     QString::fromStdString(MonthName(month)));
    painter.setFont(day_font);
    PaintGrid(painter, layout.Grid(month), month, month == date_.month);
  }
}

void CalendarPane::PaintGrid(QPainter& painter, const MonthGridLayout& grid, int month,
                             bool selected_month) {
  const QColor text = palette().color(QPalette::Text);
  const QColor lines(192, 192, 192);
  if (grid.weekday_row) {
    // In the small grids the names are a little smaller than the days.
    const QFont day_font = painter.font();
    if (year_view_) {
      QFont names = day_font;
      names.setPixelSize(std::max(7, day_font.pixelSize() - 1));
      painter.setFont(names);
    }
    for (int column = 0; column < kGridColumns; ++column) {
      // The Sunday header is red.
      painter.setPen(column == 0 ? QColor(Qt::red) : text);
      painter.drawText(ToQRect(grid.WeekdayRect(column)), Qt::AlignCenter, ShortWeekday(column));
    }
    painter.setFont(day_font);
    const PixelRect first = grid.WeekdayRect(0);
    painter.setPen(lines);
    painter.drawLine(first.left, first.top + first.height - 1,
                     first.left + grid.cell_width * kGridColumns - 1, first.top + first.height - 1);
  }
  for (int cell = 0; cell < kGridCells; ++cell) {
    // Cells outside the month give day 0 and stay empty.
    const int day = DayOfCell(date_.year, month, cell);
    if (day == 0) continue;
    const QRect r = ToQRect(grid.CellRect(cell));
    if (selected_month && day == date_.day) {
      // The selected day is drawn inverted.
      painter.fillRect(r.adjusted(1, 1, -1, -1), text);
      painter.setPen(palette().color(QPalette::Base));
    } else {
      painter.setPen(text);
    }
    painter.drawText(r, Qt::AlignCenter, QString::number(day));
  }
}

}  // namespace tarvok
