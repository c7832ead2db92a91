/*
 * Paints a week or month overview from first_ on every paint. The grid functions give the cell
 * rectangles, DateOfCell maps each cell to its day, and each day's appointment lines come from the
 * store, drawn as far as the cell's height allows. Cells whose lines did not all fit are put in
 * over_cells_ and get the over-mark, and the set is rebuilt on each paint. A click maps back
 * through the same grid and emits DayClicked. The two arrow buttons only emit StepRequested, and
 * the page changes only when ShowWeek or ShowMonth is called.
 */
#include "calendar/view/overview_page.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "calendar/appointment_store.h"
#include "calendar/page_texts.h"
#include "common/format.h"

namespace tarvok {
namespace {

constexpr int kOverMarkSize = 16;
constexpr int kCellPadding = 4;

QRect RectOf(const CellRect& cell) { return QRect(cell.left, cell.top, cell.width, cell.height); }

bool IsSunday(const Date& date) { return Weekday(date.year, date.month, date.day) == 0; }

}  // namespace

OverviewPage::OverviewPage(Kind kind, AppointmentStore& store, const NationalSettings& national,
                           QWidget* parent)
    : QWidget(parent), kind_(kind), store_(store), national_(national) {
  setObjectName(kind == Kind::kWeek ? "week_page" : "month_page");
  // This tells Qt that paintEvent covers every pixel, and it does so by filling rect() first;
  // without that fill, stale contents would show through.
  setAttribute(Qt::WA_OpaquePaintEvent);
  small_font_ = font();
  small_font_.setPointSizeF(font().pointSizeF() * 0.9);
  heading_font_ = font();
  heading_font_.setBold(true);
  setMinimumSize(kind == Kind::kWeek ? 420 : 490, 300);
  const bool week = kind == Kind::kWeek;
  auto arrow = [this](const char* icon, const QString& tip, bool forward) {
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    button->setFocusPolicy(Qt::NoFocus);  // the Left and Right keys do the same
    // forward is captured per button, so the previous arrow emits false and the next arrow emits
    // true.
    connect(button, &QToolButton::clicked, this, [this, forward] { emit StepRequested(forward); });
    return button;
  };
  previous_ = arrow(":/icons/page_turn_prev.svg", week ? tr("Previous week") : tr("Previous month"),
                    false);
  next_ = arrow(":/icons/page_turn_next.svg", week ? tr("Next week") : tr("Next month"), true);
}

void OverviewPage::resizeEvent(QResizeEvent*) {
  const PageGrid grid = Grid();
  // The arrows are square, 12 px smaller than the bottom margin, and sit 6 px below the grid, one
  // flush with its left edge and one with its right.
  const int size = kPageMarginBottom - 12;
  const int top = grid.area.top + grid.area.height + 6;
  previous_->setGeometry(grid.area.left, top, size, size);
  next_->setGeometry(grid.area.left + grid.area.width - size, top, size, size);
}

void OverviewPage::ShowWeek(const Date& monday) {
  // The date is stored as given, and the cell dates are counted from it.
  first_ = monday;
  update();
}

void OverviewPage::ShowMonth(const Date& date) {
  // The month page always starts from the 1st, so any day of a month shows the same page.
  first_ = Date{date.year, date.month, 1};
  update();
}

PageGrid OverviewPage::Grid() const {
  return kind_ == Kind::kWeek ? WeekGrid(width(), height()) : MonthGrid(width(), height());
}

std::optional<Date> OverviewPage::DateOfCell(int cell) const {
  if (kind_ == Kind::kWeek) return WeekCellDate(first_, cell);
  return MonthCellDate(first_.year, first_.month, cell);
}

QPoint OverviewPage::CellCentre(const Date& date) const {
  const PageGrid grid = Grid();
  // Returns the first cell whose date matches; a date that is not on the page falls through to
  // (-1, -1).
  for (int cell = 0; cell < grid.cell_count(); ++cell) {
    if (DateOfCell(cell) == date) return RectOf(grid.Cell(cell)).center();
  }
  return QPoint(-1, -1);
}

QString OverviewPage::Heading(int cell, const Date& date) const {
  if (kind_ == Kind::kWeek) return QString::fromStdString(WeekCellHeading(date));
  // The first row carries the column's week-day name above the day number.
  if (cell < kMonthColumns) {
    // For example, in the first row the day number sits under the name of weekday `cell`, which
    // gives two text lines; PaintCell sizes the heading by counting that newline.
    return QString::fromStdString(WeekdayName(cell)) + "\n" + QString::number(date.day);
  }
  return QString::number(date.day);
}

void OverviewPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  const PageGrid grid = Grid();
  // The set is cleared before the early return, so a page too narrow to draw reports no over-marks
  // left from an earlier paint.
  over_cells_.clear();
  if (grid.area.width <= 0) return;
  painter.fillRect(RectOf(grid.area), Qt::white);

  for (int cell = 0; cell < grid.cell_count(); ++cell) {
    std::optional<Date> date = DateOfCell(cell);
    if (date) {
      PaintCell(painter, cell, *date);
    } else {
      // A blank cell of the first row still names its column.
      const QRect rect = RectOf(grid.Cell(cell));
      painter.fillRect(rect.adjusted(1, 1, 0, 0), QColor(246, 247, 249));
      if (kind_ == Kind::kMonth && cell < kMonthColumns) {
        painter.setFont(heading_font_);
        // Column 0 of the month page is Sunday, so its blank heading is red as well.
        painter.setPen(cell == 0 ? QColor::fromRgb(kSundayRgb) : palette().color(QPalette::Text));
        painter.drawText(rect.adjusted(kCellPadding, 2, -kCellPadding, 0),
                         Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(WeekdayName(cell)));
      }
    }
  }

  // The grid lines over the cells.
  painter.setPen(QColor(0xC9, 0xCE, 0xD6));
  for (int column = 0; column <= grid.columns; ++column) {
    // There are columns + 1 lines at whole multiples of cell_width, so both outer borders are
    // drawn over the cell fills.
    const int x = grid.area.left + column * grid.cell_width();
    painter.drawLine(x, grid.area.top, x, grid.area.top + grid.area.height);
  }
  for (int row = 0; row <= grid.rows; ++row) {
    const int y = grid.area.top + row * grid.cell_height();
    painter.drawLine(grid.area.left, y, grid.area.left + grid.area.width, y);
  }

  // The title line in the bottom margin.
  const std::string title = kind_ == Kind::kWeek ? WeekTitle(national_.date_order, first_)
                                                 : MonthTitle(first_.year, first_.month);
  QFont title_font = heading_font_;
  title_font.setPointSizeF(heading_font_.pointSizeF() * 1.2);
  painter.setFont(title_font);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QRect(grid.area.left, grid.area.top + grid.area.height, grid.area.width,
                         kPageMarginBottom),
                   Qt::AlignCenter, QString::fromStdString(title));
}

void OverviewPage::PaintCell(QPainter& painter, int cell, const Date& date) {
  const QRect rect = RectOf(Grid().Cell(cell));
  const QRect inner = rect.adjusted(kCellPadding, 2, -kCellPadding, -2);
  // The light fill for today is inset by one pixel at the left and top, so the grid lines still
  // frame the cell.
  if (date == today_) painter.fillRect(rect.adjusted(1, 1, 0, 0), QColor(0xDC, 0xE8, 0xF6));

  painter.setFont(heading_font_);
  painter.setPen(IsSunday(date) ? QColor::fromRgb(kSundayRgb) : palette().color(QPalette::Text));
  const QString heading = Heading(cell, date);
  painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, heading);
  // The heading block takes one font line per text line plus 2 px; a two-line month heading in a
  // 15 px font takes 15 × 2 + 2 = 32 px.
  const int heading_height =
      QFontMetrics(heading_font_).height() * (static_cast<int>(heading.count('\n')) + 1) + 2;

  const std::vector<CellEntry> lines = CellEntries(store_, date, national_.clock_style);
  if (lines.empty()) return;
  const QFontMetrics metrics(small_font_);
  const int line_height = metrics.height() + 1;
  const int capacity = CellCapacity(inner.height() - heading_height, line_height);
  // over is true only when lines remain undrawn, for example 5 entries with a capacity of 3.
  const bool over = static_cast<int>(lines.size()) > capacity;
  painter.setFont(small_font_);
  painter.setPen(QColor::fromRgb(kCellLineRgb));
  int y = inner.top() + heading_height;
  for (int i = 0; i < capacity && i < static_cast<int>(lines.size()); ++i, y += line_height) {
    // The last line leaves room for the over-mark.
    int left = inner.left();
    int room = inner.width() - (over && i == capacity - 1 ? kOverMarkSize + 4 : 0);
    if (lines[i].linked) {
      // The link marker before the line, as on the day page.
      const int size = line_height - 2;
      QIcon(":/icons/tool_link.svg").paint(&painter, QRect(left, y + 1, size, size));
      left += size + 2;
      // The marker's width comes out of the line's room, so a linked line still ends at the same
      // right edge.
      room -= size + 2;
    }
    // A line with no room left is not drawn, but y still moves down through the loop increment, so
    // the lines below keep their places.
    if (room <= 0) continue;
    painter.drawText(QRect(left, y, room, line_height), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(QString::fromStdString(lines[i].line), Qt::ElideRight,
                                        room));
  }
  if (over) {
    // The cell is recorded for over_cells(), so the set holds exactly the cells marked in this
    // paint.
    over_cells_.insert(cell);
    // The mark is a 16 px square whose lower right corner stands kOverMarkInset px inside the
    // cell's; with rect.right() = 199 its left edge is 199 − 9 − 16 + 1 = 175.
    const QRect mark(rect.right() - kOverMarkInset - kOverMarkSize + 1,
                     rect.bottom() - kOverMarkInset - kOverMarkSize + 1, kOverMarkSize,
                     kOverMarkSize);
    QIcon(":/icons/more_marker.svg").paint(&painter, mark);
  }
}

void OverviewPage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const int cell = Grid().CellAt(at.x(), at.y());
  // A negative cell means the click hit no cell, for example in the title margin.
  if (cell < 0) return;
  // A blank cell has no date, so a click on it emits nothing.
  if (std::optional<Date> date = DateOfCell(cell)) emit DayClicked(*date);
}

}  // namespace tarvok
