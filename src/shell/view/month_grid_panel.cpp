/*
 * Shows one month as a grid of days on a speed-bar panel and lets the mouse and keyboard move the
 * organizer's current date. The panel keeps its own shown month in `shown_`, apart from the
 * current date, which it always reads fresh through `current_`. A date is committed only through
 * `choose_`. Each call to `Layout()` recomputes the geometry from the present width, so painting
 * and hit-testing always agree. A left press starts a tracking gesture: `pressing_` and
 * `inverted_cell_` follow the pointer through move events, and the release picks the day.
 */
#include "shell/view/month_grid_panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/date_picker.h"
#include "common/view/date_picker_geometry.h"

namespace tarvok {
namespace {

// String id of the Sunday heading; column n uses the id `kWeekdayHeaderFirst + n`.
constexpr int kWeekdayHeaderFirst = 2030;  // "Su" .. "Sa"
const QColor kGridLine(192, 192, 192);
const QColor kPaper(255, 255, 255);
const QColor kHeadingBand(0, 128, 128);
const QColor kCurrentMark(200, 0, 0);
const QColor kSunday(160, 0, 0);

// Box keeps left/top plus a size, so the QRect is built from width() and height() rather than from
// the far corner.
QRect ToRect(const Box& box) { return QRect(box.left, box.top, box.width(), box.height()); }

}  // namespace

// `shown_` can call `current_()` here only because `current_` is declared before `shown_` in the
// class, so it is already initialised.
MonthGridPanel::MonthGridPanel(Host& host, std::function<Date()> current,
                               std::function<void(const Date&)> choose, QWidget* parent)
    : SpeedPanel(150, parent), host_(host), current_(std::move(current)),
      choose_(std::move(choose)), shown_(current_()) {
  setObjectName("calendar_panel");
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(tr("Click a day to go to it; click the month to choose any date."));
}

// Drops any month browsed with "<" and ">" and returns to the month of the current date.
void MonthGridPanel::Refresh() {
  shown_ = current_();
  update();
}

// The height depends on the layout for the present width: the bottom of the grid plus 6 pixels.
QSize MonthGridPanel::sizeHint() const {
  // The grid and its heading, with a little air under it.
  return QSize(SpeedPanel::sizeHint().width(), Layout().GridBounds().bottom + 6);
}

CalendarPanelLayout MonthGridPanel::Layout() const { return CalendarPanelLayout::Fit(width()); }

// PanelCellOfDay gives a negative cell when `day` is not in the shown month, and this becomes (-1,
// -1).
QPoint MonthGridPanel::CentreOfDay(int day) const {
  const int cell = PanelCellOfDay(shown_.year, shown_.month, day);
  if (cell < 0) return QPoint(-1, -1);
  return ToRect(Layout().CellRect(cell)).center();
}

// Only the shown month changes, not the current date. The qualified name calls the free function;
// unqualified, it would recurse into this member.
void MonthGridPanel::StepMonth(int direction) {
  if (!tarvok::StepMonth(&shown_, direction)) {
    host_.Beep();
    return;
  }
  update();
}

// The picker starts at the current date and returns 1 when accepted. The grid follows the picked
// month in every case, but `choose_` runs only for a different date, which avoids a needless
// redraw of all views.
void MonthGridPanel::ChooseInMiniCalendar() {
  Date date = current_();
  if (DatePicker(window(), host_, &date) != 1) return;
  shown_ = date;
  if (date != current_()) choose_(date);
  update();
}

// Returns -1 both outside the grid and on the blank cells before day 1 or after the last day,
// where PanelDayOfCell gives 0.
int MonthGridPanel::CellAt(const QPoint& point) const {
  const int cell = Layout().CellAt(point.x(), point.y());
  if (cell < 0 || PanelDayOfCell(shown_.year, shown_.month, cell) == 0) return -1;
  return cell;
}

void MonthGridPanel::mousePressEvent(QMouseEvent* event) {
  // The arrows are tested before the heading, so a point inside both steps the month instead of
  // opening the picker.
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  const CalendarPanelLayout layout = Layout();
  if (layout.previous.Contains(point.x(), point.y())) return StepMonth(-1);
  if (layout.next.Contains(point.x(), point.y())) return StepMonth(1);
  if (layout.heading.Contains(point.x(), point.y())) return ChooseInMiniCalendar();
  // The press holds the pointer for the panel until the release.
  pressing_ = true;
  // Tracking starts even off a day; `inverted_cell_` is then -1 and nothing shows inverted.
  inverted_cell_ = CellAt(point);
  update();
}

void MonthGridPanel::mouseMoveEvent(QMouseEvent* event) {
  if (!pressing_) return;
  const int cell = CellAt(event->position().toPoint());
  // Repaints only when the pointer crosses into another cell or off the days.
  if (cell == inverted_cell_) return;
  inverted_cell_ = cell;
  update();
}

void MonthGridPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressing_ || event->button() != Qt::LeftButton) return;
  pressing_ = false;
  // The day is taken from where the button comes up, so releasing on a blank cell or outside the
  // grid cancels the choice.
  const int cell = CellAt(event->position().toPoint());
  // The inversion is cleared before `choose_` so the repaint it triggers no longer shows the
  // pressed cell.
  inverted_cell_ = -1;
  update();
  if (cell < 0) return;
  const Date date{shown_.year, shown_.month, PanelDayOfCell(shown_.year, shown_.month, cell)};
  if (date != current_()) choose_(date);
}

void MonthGridPanel::keyPressEvent(QKeyEvent* event) {
  // Keys move from the current date, not from the shown month, so browsing with "<" and ">" does
  // not change where the arrows start.
  Date date = current_();
  bool moved = false;
  switch (event->key()) {
    case Qt::Key_Left:
      moved = PrevDay(&date) >= 0;
      break;
    case Qt::Key_Right:
      moved = NextDay(&date) >= 0;
      break;
    case Qt::Key_Up:
      // A week step counts only when WeekBack reports success and the date actually changed.
      moved = WeekBack(&date) > 0 && date != current_();
      break;
    case Qt::Key_Down:
      moved = WeekForward(&date) > 0 && date != current_();
      break;
    case Qt::Key_PageUp:
      moved = tarvok::StepMonth(&date, -1);
      break;
    case Qt::Key_PageDown:
      moved = tarvok::StepMonth(&date, 1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ChooseInMiniCalendar();
      return;
    default:
      SpeedPanel::keyPressEvent(event);
      return;
  }
  // Any refused step, at either end of the calendar, beeps and leaves both the grid and the
  // current date untouched.
  if (!moved) {
    host_.Beep();  // the end of the calendar
    return;
  }
  // The grid follows the new date, possibly into another month, before the views are told.
  shown_ = date;
  choose_(date);
  update();
}

// Drawing order matters: background, heading band, weekday letters, paper, days, focus frame, and
// the grid lines last so they lie on top of the filled cells.
void MonthGridPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const CalendarPanelLayout layout = Layout();
  const Date current = current_();

  // The heading band: "<", the month and year, ">".
  const QRect band = ToRect(layout.previous).united(ToRect(layout.next));
  painter.fillRect(band, kHeadingBand);
  painter.setPen(Qt::white);
  QFont heading = font();
  heading.setBold(true);
  painter.setFont(heading);
  painter.drawText(ToRect(layout.heading), Qt::AlignCenter,
                   QStringLiteral("%1 %2")
                       .arg(QString::fromStdString(MonthName(shown_.month)))
                       .arg(shown_.year));
  painter.drawText(ToRect(layout.previous), Qt::AlignCenter, QStringLiteral("\u25C0"));
  painter.drawText(ToRect(layout.next), Qt::AlignCenter, QStringLiteral("\u25B6"));

  // The weekday letters and the grid.
  QFont small = font();
  // Weekday letters are drawn at 85% of the widget font, e.g. a 10 pt font gives 8.5 pt.
  small.setPointSizeF(font().pointSizeF() * 0.85);
  painter.setFont(small);
  for (int column = 0; column < kPanelColumns; ++column) {
    painter.setPen(column == 0 ? kSunday : palette().windowText().color());
    painter.drawText(ToRect(layout.WeekdayRect(column)), Qt::AlignCenter,
                     Text(kWeekdayHeaderFirst + column));
  }
  const QRect grid = ToRect(layout.GridBounds());
  painter.fillRect(grid, kPaper);
  painter.setFont(font());
  for (int cell = 0; cell < kPanelCells; ++cell) {
    const int day = PanelDayOfCell(shown_.year, shown_.month, cell);
    if (day == 0) continue;
    const QRect box = ToRect(layout.CellRect(cell));
    const bool inverted = cell == inverted_cell_;
    if (inverted) painter.fillRect(box, Qt::black);
    // The pressed cell is white on black. Otherwise column 0, the Sunday column, is drawn in the
    // Sunday red.
    painter.setPen(inverted ? Qt::white : (cell % kPanelColumns == 0 ? kSunday : Qt::black));
    painter.drawText(box, Qt::AlignCenter, QString::number(day));
    const bool is_current = current == Date{shown_.year, shown_.month, day};
    // The current-date frame is skipped on the inverted cell. It is inset by 2 on the top and left
    // and 1 on the bottom and right so the 2-pixel pen stays inside the cell.
    if (is_current && !inverted) {
      painter.setPen(QPen(kCurrentMark, 2));
      painter.drawRect(box.adjusted(2, 2, -1, -1));
    }
  }
  if (hasFocus()) {
    painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  painter.setPen(kGridLine);
  // The `<=` draws kPanelColumns + 1 vertical lines, both outer edges included; the rows below do
  // the same.
  for (int column = 0; column <= kPanelColumns; ++column) {
    const int x = grid.left() + column * layout.cell_width;
    painter.drawLine(x, grid.top(), x, grid.top() + grid.height());
  }
  for (int row = 0; row <= kPanelRows; ++row) {
    const int y = grid.top() + row * layout.cell_height;
    painter.drawLine(grid.left(), y, grid.left() + grid.width(), y);
  }
}

}  // namespace tarvok
