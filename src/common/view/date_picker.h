// The Mini Calendar: a small dialog to choose a date, in a month view or a
// year view.
//
// Controls: the year list 264 (year view only), "&<" 262 and "&>" 263 (one
// month, or one year in the year view; a beep at the ends of the calendar),
// 261 switching between the views ("&Yearly" / "&Monthly"; the year view is
// 520 x 420 pixels), OK 1, Cancel 2, Help 4321. A click on a day selects it,
// a double click selects it and acts as OK.
#ifndef TARVOK_COMMON_VIEW_DATE_PICKER_H_
#define TARVOK_COMMON_VIEW_DATE_PICKER_H_

#include <QDialog>
#include <string>

#include "common/host.h"
#include "dates/date.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tarvok {

class CalendarPane;

class DatePickerDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kYearList = 264;
  static constexpr int kPreviousButton = 262;
  static constexpr int kNextButton = 263;
  static constexpr int kViewButton = 261;
  static constexpr int kHelpButton = 4321;
  static constexpr int kHelpKey = 7015;  // "Mini Calendar"
  static constexpr int kYearViewWidth = 520;
  static constexpr int kYearViewHeight = 420;

  // Opens in the month view on `date` (a date outside the calendar opens on
  // its nearest end).
  DatePickerDialog(Host& host, const Date& date, QWidget* parent = nullptr);

  const Date& selected() const { return selected_; }
  bool year_view() const { return year_view_; }
  CalendarPane* pane() const { return pane_; }

  // The buttons.
  void ToggleView();
  void Previous();
  void Next();
  // A year chosen in the year list.
  void ChooseYear(int year);

 private:
  void Select(const Date& date);
  void Step(int direction);
  void ShowState();

  Host& host_;
  Date selected_;
  bool year_view_ = false;
  CalendarPane* pane_;
  QLabel* heading_;
  QListWidget* years_;
  QPushButton* view_button_;
};

// Shows the Mini Calendar over `owner` on *date, at (x, y) when both are
// non-zero. 1 with the chosen date in *date (and its weekday's name in
// *weekday_name when given); -1 when cancelled, *date unchanged.
int DatePicker(QWidget* owner, Host& host, Date* date, std::string* weekday_name = nullptr,
               int x = 0, int y = 0);

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_DATE_PICKER_H_
