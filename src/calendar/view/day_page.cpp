/*
 * Paints the day page and turns clicks into signals. Row height, heading height and time column
 * width come from the fonts, and Layout() feeds them with the current size into LayoutDayPage on
 * every call, so painting, hit tests and RowCentre share one geometry. The page holds a reference
 * to the DayAppointmentList and reads its first visible row, count, selection and rows at each
 * paint or click, so the list must outlive the page. A resize reports the new number of rows only
 * when it changes. Clicks are tried against the corners first, then against a linked row's marker,
 * then against the rows.
 */
#include "calendar/view/day_page.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "calendar/day_appointment_list.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "dates/date_text.h"

namespace tarvok {
namespace {

constexpr int kPageMargin = 10;
constexpr int kMarkerSize = 22;
constexpr int kShadow = 3;

// The paper and its ink.
const QColor kDesk(0xE4, 0xE8, 0xEE);
const QColor kPaper(0xFF, 0xFD, 0xF6);
const QColor kPaperEdge(0xC9, 0xCE, 0xD6);
const QColor kShadowColour(0xB8, 0xBE, 0xC7);
const QColor kHeadingInk(0x1F, 0x4E, 0x86);
const QColor kHeadingRule(0x2F, 0x6D, 0xB5);
const QColor kRuling(0xD5, 0xE2, 0xF2);
const QColor kMarginLine(0xEB, 0xB7, 0xA8);
const QColor kInk(0x26, 0x2A, 0x30);
const QColor kTimeInk(0x4A, 0x4F, 0x57);
const QColor kQuietInk(0x8A, 0x90, 0x99);
const QColor kSelectedFill(0xFF, 0xF0, 0xE0);

// The order must follow RowMarker (recurring, alarm, call), because PaintRow uses the same index
// for this array, for its shown[] flags and for the row's marker squares.
const char* const kMarkerIcons[kMarkerCount] = {
    ":/icons/recurring_marker.svg",  // BMP_POAVLJANJE
    ":/icons/alarm_marker.svg",      // BMP_ALARM
    ":/icons/call_marker.svg",       // BMP_CALL
};

void PaintIcon(QPainter& painter, const char* path, const QRect& rect) {
  QIcon(path).paint(&painter, rect);
}

}  // namespace

DayPage::DayPage(const DayAppointmentList& list, const NationalSettings& national, QWidget* parent)
    : QWidget(parent), list_(list), national_(national) {
  setObjectName("day_page");
  heading_font_ = font();
  heading_font_.setFamily("Serif");
  heading_font_.setStyleHint(QFont::Serif);
  heading_font_.setBold(true);
  heading_font_.setPointSizeF(font().pointSizeF() * 1.45);
  setMouseTracking(false);
}

// The row is the font's height plus 10, but never less than a marker plus 4 (26), so LayoutRow
// always finds room for the 22-pixel markers; a font 14 high gives max(24, 26) = 26.
int DayPage::RowHeight() const { return std::max(fontMetrics().height() + 10, kMarkerSize + 4); }

// The 22 pixels below the heading text leave room for the double rule drawn at the heading's
// bottom.
int DayPage::HeadingHeight() const { return QFontMetrics(heading_font_).height() + 22; }

int DayPage::TimeColumnWidth() const {
  // The widest time of the user's clock, so that every text starts in the same
  // place.
  const TimeOfDay noon{11, 55, kAfterNoon};
  // The end's minute differs from the start's, so the sample row has two different times.
  DayRow widest;
  widest.start = noon;
  widest.end = noon;
  widest.end.minute = 50;
  return fontMetrics().horizontalAdvance(
      QString::fromStdString(RowTimeText(widest, national_.clock_style)));
}

DayPageLayout DayPage::Layout() const {
  return LayoutDayPage(size(), kPageMargin, HeadingHeight(), RowHeight());
}

QPoint DayPage::RowCentre(int row) const {
  const int line = row - list_.first_visible();
  const DayPageLayout layout = Layout();
  if (row >= list_.count() || line < 0 || line >= layout.page_size) return {-1, -1};
  return RowRect(layout, line).center();
}

// Room for the heading and 14 rows, plus 60 pixels for the margins and the lower corner.
QSize DayPage::sizeHint() const { return QSize(460, HeadingHeight() + 14 * RowHeight() + 60); }

QSize DayPage::minimumSizeHint() const {
  // The smallest page that still holds the heading, 4 rows, both margins and the corner strip
  // below the rows.
  return QSize(280, HeadingHeight() + 4 * RowHeight() + 2 * kPageMargin + kCornerSize);
}

// page_size_ starts at 0 and a layout always holds at least one row, so the first resize always
// emits PageSizeChanged.
void DayPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int rows = Layout().page_size;
  if (rows == page_size_) return;
  page_size_ = rows;
  emit PageSizeChanged(rows);
}

void DayPage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const DayPageLayout layout = Layout();
  const QPoint point = event->position().toPoint();
  // The upper left corner lies in the heading and the lower right one below the ruled area, so a
  // corner click never also lands on a row.
  switch (CornerAt(layout.page, point)) {
    case PageCorner::kNext:
      emit CornerClicked(true);
      return;
    case PageCorner::kPrevious:
      emit CornerClicked(false);
      return;
    case PageCorner::kNone:
      break;
  }
  // row is -1 off the ruled area or on a line with no appointment.
  const int row = RowAtPoint(layout, point, list_.first_visible(), list_.count());
  // A linked appointment never recurs: its link marker takes the recurring
  // marker's place.
  if (row >= 0 && list_.row(row).link_count != kNotLinked &&
      LayoutRow(RowRect(layout, row - list_.first_visible()), TimeColumnWidth(), kMarkerSize)
          .markers[kMarkerRecurring]
          .contains(point)) {
    emit LinkMarkerClicked(row);
    return;
  }
  if (row >= 0) emit RowClicked(row);
}

void DayPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const DayPageLayout layout = Layout();
  // The order is the stacking order: desk, shadow and paper first, then heading and rows on the
  // paper, and the corners last, over everything.
  PaintPaper(painter, layout);
  PaintHeading(painter, layout);
  PaintRows(painter, layout);
  PaintCorners(painter, layout);
}

void DayPage::PaintPaper(QPainter& painter, const DayPageLayout& layout) const {
  painter.fillRect(rect(), kDesk);
  painter.fillRect(layout.page.translated(kShadow, kShadow), kShadowColour);
  painter.fillRect(layout.page, kPaper);
  painter.setPen(QPen(kPaperEdge, 1));
  painter.drawRect(QRectF(layout.page).adjusted(0.5, 0.5, -0.5, -0.5));
}

void DayPage::PaintHeading(QPainter& painter, const DayPageLayout& layout) const {
  painter.setFont(heading_font_);
  painter.setPen(kHeadingInk);
  const QString heading = QString::fromStdString(LongDateText(national_.date_order, list_.date()));
  // The text is inset by a corner plus 6 on both sides so it stays centred and never runs under
  // the upper left corner; a heading too long for it is elided at the right.
  const QRect text_rect = layout.heading.adjusted(kCornerSize + 6, 0, -kCornerSize - 6, -4);
  painter.drawText(
      text_rect, Qt::AlignCenter,
      QFontMetrics(heading_font_).elidedText(heading, Qt::ElideRight, text_rect.width()));
  // A double rule under the heading, as on a printed planner page.
  const int y = layout.heading.bottom() - 3;
  painter.setPen(QPen(kHeadingRule, 1.5));
  painter.drawLine(QPointF(layout.page.left() + 8, y), QPointF(layout.page.right() - 8, y));
  painter.setPen(QPen(kHeadingRule, 0.75));
  painter.drawLine(QPointF(layout.page.left() + 8, y + 3), QPointF(layout.page.right() - 8, y + 3));
}

void DayPage::PaintRows(QPainter& painter, const DayPageLayout& layout) const {
  painter.setFont(font());
  const int time_width = TimeColumnWidth();
  // Every row has the same left and width, so row 0's time column gives the margin line's x for
  // the whole page.
  const RowColumns columns = LayoutRow(RowRect(layout, 0), time_width, kMarkerSize);
  // The ruled lines and the margin line run over the whole ruled area.
  painter.setPen(QPen(kRuling, 1));
  // Each line is ruled on the last pixel row of its line, for every line of the page whether or
  // not it holds an appointment; with rows from y 50 and 22 high the first rule is at y 71.
  for (int line = 1; line <= layout.page_size; ++line) {
    const int y = layout.rows.top() + line * layout.row_height - 1;
    painter.drawLine(layout.page.left() + 1, y, layout.page.right() - 1, y);
  }
  const int margin_x = columns.time.right() + 3;
  painter.setPen(QPen(kMarginLine, 1));
  painter.drawLine(margin_x, layout.heading.bottom() + 2, margin_x, layout.page.bottom() - 1);

  // With no appointments the message goes on the first line, 8 pixels right of the margin line,
  // since the row rectangle starts at the paper's left.
  if (list_.count() == 0) {
    painter.setPen(kQuietInk);
    painter.drawText(RowRect(layout, 0).adjusted(margin_x - layout.page.left() + 8, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(kStrNoAppointments));
    return;
  }
  for (int row = list_.first_visible(); row <= list_.last_visible(); ++row)
    PaintRow(painter, RowRect(layout, row - list_.first_visible()), row, time_width);
  // Which page of the day is shown, when there is more than one.
  const int pages = (list_.count() + layout.page_size - 1) / layout.page_size;
  if (pages > 1) {
    painter.setPen(kQuietInk);
    const QRect foot(layout.page.left() + 8, layout.page.bottom() - kCornerSize + 1,
                     layout.page.width() - 16 - kCornerSize, kCornerSize - 2);
    painter.drawText(
        foot, Qt::AlignCenter,
        QStringLiteral("%1 / %2").arg(list_.first_visible() / layout.page_size + 1).arg(pages));
  }
}

void DayPage::PaintRow(QPainter& painter, const QRect& rect, int row, int time_width) const {
  const DayRow& day_row = list_.row(row);
  const RowColumns columns = LayoutRow(rect, time_width, kMarkerSize);
  // The selected row gets a tinted fill and a check mark in its check column.
  if (row == list_.selected()) {
    painter.fillRect(rect.adjusted(1, 0, -1, -1), kSelectedFill);
    PaintIcon(painter, ":/icons/check_mark.svg", columns.check);  // BMP_TOREMIND_CHECT
  }
  painter.setPen(kTimeInk);
  painter.drawText(columns.time, Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(RowTimeText(day_row, national_.clock_style)));
  // Flags in RowMarker order; a marker whose square does not fit the row is skipped.
  const bool shown[kMarkerCount] = {day_row.recurring(), day_row.has_alarm(), day_row.is_call()};
  for (int i = 0; i < kMarkerCount; ++i)
    if (shown[i] && columns.fits[i]) PaintIcon(painter, kMarkerIcons[i], columns.markers[i]);
  // The link icon is painted into the recurring marker's square.
  if (day_row.link_count != kNotLinked && columns.fits[kMarkerRecurring])
    PaintIcon(painter, ":/icons/tool_link.svg", columns.markers[kMarkerRecurring]);
  // No text column when the markers fill the row.
  if (columns.text.isEmpty()) return;
  painter.setPen(day_row.is_call() ? QColor(QRgb(kCallTextRgb)) : kInk);
  const QString text = QString::fromStdString(day_row.text);
  painter.drawText(columns.text, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text, Qt::ElideRight, columns.text.width()));
}

void DayPage::PaintCorners(QPainter& painter, const DayPageLayout& layout) const {
  PaintIcon(painter, ":/icons/page_turn_prev.svg", PreviousCornerRect(layout.page));
  PaintIcon(painter, ":/icons/page_turn_next.svg", NextCornerRect(layout.page));
}

}  // namespace tarvok
