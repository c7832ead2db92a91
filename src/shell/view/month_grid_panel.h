// The Calendar's panel on the speed bar: the shown month as a grid of 7 x 6
// days with grey lines, the current date marked, under a heading with the
// month and year between "<" and ">".
//
// Pressing on the grid and moving inverts the day under the pointer;
// releasing on a day other than the current date makes it the organizer's
// current date, and every view redraws (command 400). "<" and ">" show the
// month before or after (a beep at the ends of the calendar); a click on the
// heading opens the Mini Calendar to jump to any date.
//
// From the keyboard (the panel takes the focus with Tab): the arrow keys move
// the current date by a day or a week, Page Up and Page Down by a month,
// Enter opens the Mini Calendar.
#ifndef TARVOK_SHELL_VIEW_MONTH_GRID_PANEL_H_
#define TARVOK_SHELL_VIEW_MONTH_GRID_PANEL_H_

#include <functional>

#include "common/host.h"
#include "dates/date.h"
#include "shell/view/speed_panel.h"
#include "speedbar/calendar_panel_geometry.h"

namespace tarvok {

class MonthGridPanel : public SpeedPanel {
  Q_OBJECT

 public:
  // `current` reads the organizer's current date, `choose` makes a date the
  // current one and has the views redraw.
  MonthGridPanel(Host& host, std::function<Date()> current, std::function<void(const Date&)> choose,
                 QWidget* parent = nullptr);

  void Refresh() override;
  QSize sizeHint() const override;

  // The month shown (its day is the current date's, lowered to fit).
  const Date& shown() const { return shown_; }
  CalendarPanelLayout Layout() const;
  // The centre of the cell of `day` in the shown month, (-1, -1) when none.
  QPoint CentreOfDay(int day) const;

  // "<" and ">".
  void StepMonth(int direction);
  // The heading: the Mini Calendar.
  void ChooseInMiniCalendar();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int CellAt(const QPoint& point) const;

  Host& host_;
  std::function<Date()> current_;
  std::function<void(const Date&)> choose_;
  Date shown_;
  bool pressing_ = false;
  int inverted_cell_ = -1;  // the day under the pointer while pressing
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_MONTH_GRID_PANEL_H_
