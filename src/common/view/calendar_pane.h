// The painted part of the Mini Calendar: one month grid (month view) or the
// twelve grids of a year (year view), with the selected day inverted.
#ifndef TARVOK_COMMON_VIEW_CALENDAR_PANE_H_
#define TARVOK_COMMON_VIEW_CALENDAR_PANE_H_

#include <QWidget>

#include "dates/date.h"
#include "common/view/date_picker_geometry.h"

namespace tarvok {

class CalendarPane : public QWidget {
  Q_OBJECT

 public:
  explicit CalendarPane(QWidget* parent = nullptr);

  void SetDate(const Date& date);
  void SetYearView(bool year_view);
  const Date& date() const { return date_; }
  bool year_view() const { return year_view_; }

  // The layouts for the pane's present size.
  MonthGridLayout MonthLayout() const;
  YearLayout YearLayoutNow() const;

  // The centre of the cell of `date` in the present view (for tests and
  // keyboard-less driving); (-1,-1) when it is not shown.
  QPoint CentreOf(const Date& date) const;

 Q_SIGNALS:
  // A day was clicked (the date already changed).
  void DayClicked(const Date& date);
  void DayDoubleClicked(const Date& date);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool DateAt(const QPoint& point, Date* date) const;
  void PaintGrid(QPainter& painter, const MonthGridLayout& grid, int month, bool selected_month);

  Date date_{kYearBase, 1, 1};
  bool year_view_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_CALENDAR_PANE_H_
