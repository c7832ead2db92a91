/*
 * Draws the Planner's year grid and turns mouse input into day signals; the view decides what
 * those signals mean. Each paint lays out cells with FitGrid from the current size, reads every
 * day's slot through the SlotReader and fills bands either from the slot's planner row colours or
 * from its record heads in the mark colours. A left press in project mode sets an anchor, and
 * moves with the button held then report days in the anchor's month row until release. The setters
 * only store a value and schedule a repaint.
 */
#include "planner/view/planner_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "common/string_ids.h"
#include "common/string_table.h"
#include "planner/colour_index.h"

namespace tarvok {
namespace {

// Unknown colour indexes give an invalid QColor rather than a guessed colour.
QColor ToQColor(int index) {
  std::optional<ColourRgb> rgb = ColourOf(index);
  return rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor();
}

QRect ToQRect(const GridRect& r) { return QRect(r.x, r.y, r.width, r.height); }

}  // namespace

PlannerGrid::PlannerGrid(SlotReader read_slot, QWidget* parent)
    : QWidget(parent), read_slot_(std::move(read_slot)) {
  setObjectName("PlannerMrezaClass");
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlannerGrid::set_year(int year) {
  year_ = year;
  update();
}

void PlannerGrid::set_mode(Mode mode) {
  mode_ = mode;
  // A mode change drops the anchor, so a drag in progress stops reporting.
  anchor_.reset();
  update();
}

void PlannerGrid::set_marks(const PlannerMarks& marks) {
  marks_ = marks;
  update();
}

void PlannerGrid::set_selection(const Date& start, const Date& end) {
  selection_start_ = start;
  selection_end_ = end;
  update();
}

void PlannerGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Everything is drawn in the narrowed grid, so any strip on the right or at the bottom of the
  // widget stays unpainted.
  const GridGeometry grid = geometry_now();
  painter.fillRect(QRect(0, 0, grid.width(), grid.height()), Qt::white);
  const int first_selected = DayNumber(selection_start_);
  const int last_selected = DayNumber(selection_end_);
  QFont number_font = font();
  // The day numbers use three quarters of the widget font, but never less than 6 points.
  number_font.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.75));
  const QColor no_day(232, 232, 232);
  for (int month = 1; month <= kGridRows; ++month) {
    const int days = MonthLength(year_, month);
    // The columns a short month does not reach are no days at all.
    const GridRect first_missing = DayCell(grid, month, days + 1);
    painter.fillRect(
        QRect(first_missing.x, first_missing.y, (31 - days) * grid.cell_width, grid.cell_height),
        no_day);
    for (int day = 1; day <= days; ++day) {
      const int number = DayNumber(year_, month, day);
      const GridRect cell = DayCell(grid, month, day);
      const DaySlot slot = read_slot_(number);
      // A negative first day number means no valid selection, and then no day is tinted.
      if (number >= first_selected && number <= last_selected && first_selected >= 0) {
        painter.fillRect(ToQRect(cell), QColor(220, 230, 250));
      }
      // The day's number, faint, so a column can be told without counting;
      // the bands are drawn over it.
      painter.setFont(number_font);
      painter.setPen(QColor(170, 170, 170));
      painter.drawText(ToQRect(cell), Qt::AlignCenter, QString::number(day));
      if (mode_ == Mode::kProjects) {
        for (int band = 0; band < kProjectBands; ++band) {
          const uint8_t colour = slot.planner_row_colour[band];
          // A free row in the slot leaves its band blank, so the faint day number shows through.
          if (colour == kFreePlannerRow) continue;
          painter.fillRect(ToQRect(Band(cell, band, kProjectBands)), ToQColor(colour));
        }
      } else {
        // Band 0 shows appointments, band 1 To Do days and band 2 projects, each present when the
        // slot's head is not kNoRecord.
        const bool marks[kOverviewBands] = {slot.appointment_head != kNoRecord,
                                            slot.todo_day_head != kNoRecord,
                                            slot.planner_head != kNoRecord};
        const int colours[kOverviewBands] = {marks_.calendar, marks_.todo, marks_.planner};
        for (int band = 0; band < kOverviewBands; ++band) {
          if (marks[band])
            painter.fillRect(ToQRect(Band(cell, band, kOverviewBands)), ToQColor(colours[band]));
        }
      }
    }
    // The month's name, right of the days.
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(ToQRect(MonthNameCell(grid, month)), Qt::AlignCenter,
                     QString::fromUtf8(String(kStrPlannerMonthFirst + month - 1).data()));
  }
  // Grey lines between the days; the month names stand in one box each.
  painter.setPen(QColor(128, 128, 128));
  for (int column = 0; column <= kGridColumns; ++column) {
    // Skipping the line at column 32 joins columns 31 and 32 into the single month-name box.
    if (column == kGridColumns - 1) continue;
    painter.drawLine(column * grid.cell_width, 0, column * grid.cell_width, grid.height());
  }
  for (int row = 0; row <= kGridRows; ++row) {
    painter.drawLine(0, row * grid.cell_height, grid.width(), row * grid.cell_height);
  }
  // The chosen span framed, one frame per month row it crosses, so a user
  // sees it over the coloured bands.
  if (first_selected >= 0 && last_selected >= first_selected) {
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.setBrush(Qt::NoBrush);
    for (int month = 1; month <= kGridRows; ++month) {
      const int first = std::max(first_selected, DayNumber(year_, month, 1));
      // The span is clipped to this month's days, so a span across several months gives one frame
      // per month row.
      const int last = std::min(last_selected, DayNumber(year_, month, MonthLength(year_, month)));
      if (first < 0 || first > last) continue;
      Date from;
      Date to;
      if (!DateOfDayNumber(first, &from) || !DateOfDayNumber(last, &to)) continue;
      const GridRect a = DayCell(grid, month, from.day);
      const GridRect b = DayCell(grid, month, to.day);
      // The frame is drawn 1 pixel inside the cells so the 2-pixel pen stays in the row; with
      // 21-pixel cells, days 3 to 9 give x 43 and width 145.
      painter.drawRect(QRect(a.x + 1, a.y + 1, b.x + b.width - a.x - 2, a.height - 2));
    }
  }
}

void PlannerGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Presses outside any day, such as on the month names or past a short month, return nullopt and
  // are ignored.
  std::optional<Date> day = DayAt(geometry_now(), year_, event->position().toPoint().x(),
                                  event->position().toPoint().y());
  if (!day) return;
  if (mode_ == Mode::kProjects) {
    // Only project mode sets an anchor, so in overview mode a press selects a day but never starts
    // a drag.
    anchor_ = day;
    setCursor(Qt::SizeHorCursor);
  }
  emit DayPressed(*day);
}

void PlannerGrid::mouseMoveEvent(QMouseEvent* event) {
  // Moves count only while a press has set an anchor and the left button is still held.
  if (!anchor_ || !(event->buttons() & Qt::LeftButton)) return;
  emit DragExtended(DragDay(geometry_now(), *anchor_, event->position().toPoint().x()));
}

void PlannerGrid::mouseReleaseEvent(QMouseEvent*) {
  // Release ends any drag and brings back the pointing cursor.
  anchor_.reset();
  setCursor(Qt::PointingHandCursor);
}

}  // namespace tarvok
