/*
 * Runs the Mini Calendar dialog, whose whole state is the selected date and the view flag. Each
 * change, whether from a step button, the year list, a click in the pane or the view toggle,
 * updates that state and then calls ShowState. ShowState pushes the state to the pane, heading,
 * year list, view button and window size. DatePicker runs the dialog modally and copies the date
 * out only when it is accepted.
 */
#include "common/view/date_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/string_table.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "common/view/calendar_pane.h"
#include "common/view/date_picker_geometry.h"

namespace tarvok {
namespace {

constexpr int kStrMonthly = 2037;  // "&Monthly"
constexpr int kStrYearly = 2038;   // "&Yearly"
constexpr int kYearColumnWidth = 50;
constexpr int kMonthViewWidth = 300;
constexpr int kMonthViewHeight = 320;

// Dates DayNumber accepts pass unchanged. Otherwise a year outside the range snaps to the
// calendar's first or last date, and a bad month or day is pulled into range: {1996, 13, 40}
// becomes {1996, 12, 31}.
Date WithinCalendar(const Date& date) {
  if (DayNumber(date) >= 0) return date;
  if (date.year < kYearBase) return kFirstDate;
  if (date.year > kLastYear) return kLastDate;
  const int month = date.month < 1 ? 1 : date.month > 12 ? 12 : date.month;
  return {date.year, month, ClampDay(date.year, month, date.day < 1 ? 1 : date.day)};
}

}  // namespace

DatePickerDialog::DatePickerDialog(Host& host, const Date& date, QWidget* parent)
    : QDialog(parent), host_(host), selected_(WithinCalendar(date)) {
  setObjectName("dlg_DateTime");
  setWindowTitle(tr("Mini Calendar"));

  auto* previous = NumberedButton(tr("&<"), kPreviousButton, this);
  auto* next = NumberedButton(tr("&>"), kNextButton, this);
  previous->setFixedWidth(40);
  next->setFixedWidth(40);
  heading_ = new QLabel(this);
  heading_->setObjectName("heading");
  heading_->setAlignment(Qt::AlignCenter);
  QFont heading_font = heading_->font();
  heading_font.setBold(true);
  heading_font.setPointSizeF(heading_font.pointSizeF() * 1.2);
  heading_->setFont(heading_font);

  pane_ = new CalendarPane(this);

  years_ = new QListWidget(this);
  SetControlId(years_, kYearList);
  // Items flow downward and wrap into new columns; with the height fixed to two rows below, the
  // years pair up in columns and scroll sideways.
  years_->setFlow(QListView::TopToBottom);
  years_->setWrapping(true);
  years_->setResizeMode(QListView::Adjust);
  years_->setUniformItemSizes(true);
  years_->setGridSize(QSize(kYearColumnWidth, years_->fontMetrics().height() + 4));
  years_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  years_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Two item rows plus the horizontal scroll bar and a small margin.
  years_->setFixedHeight(2 * (years_->fontMetrics().height() + 4) +
                         years_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6);
  for (int year = kYearBase; year <= kLastYear; ++year) years_->addItem(QString::number(year));

  view_button_ = NumberedButton(QString(), kViewButton, this);
  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  auto* help = NumberedButton(tr("&Help"), kHelpButton, this);

  connect(previous, &QPushButton::clicked, this, &DatePickerDialog::Previous);
  connect(next, &QPushButton::clicked, this, &DatePickerDialog::Next);
  connect(view_button_, &QPushButton::clicked, this, &DatePickerDialog::ToggleView);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { host_.OpenHelp("tarvok.hlp", std::string(String(kHelpKey))); });
  // Row -1 (no current item) gives a year before the range, which ChooseYear ignores.
  connect(years_, &QListWidget::currentRowChanged, this,
          [this](int row) { ChooseYear(kYearBase + row); });
  connect(pane_, &CalendarPane::DayClicked, this, &DatePickerDialog::Select);
  connect(pane_, &CalendarPane::DayDoubleClicked, this, [this](const Date& date) {
    Select(date);
    accept();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(previous);
  top->addWidget(heading_, 1);
  top->addWidget(next);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(view_button_);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pane_, 1);
  layout->addWidget(years_);
  layout->addLayout(buttons);

  ShowState();
}

void DatePickerDialog::ShowState() {
  pane_->SetYearView(year_view_);
  pane_->SetDate(selected_);
  years_->setVisible(year_view_);
  view_button_->setText(Text(year_view_ ? kStrMonthly : kStrYearly));
  const QString year = QString::number(selected_.year);
  heading_->setText(year_view_ ? year
                               : QString::fromStdString(MonthName(selected_.month)) + ' ' + year);
  const int row = selected_.year - kYearBase;
  // Signals are blocked while the row is synced, or currentRowChanged would call ChooseYear and
  // re-enter ShowState.
  if (years_->currentRow() != row) {
    QSignalBlocker block(years_);
    years_->setCurrentRow(row);
  }
  if (year_view_) {
    setFixedSize(kYearViewWidth, kYearViewHeight);
    // Keeps the selected year in sight, since the list only scrolls sideways.
    years_->scrollToItem(years_->item(row));
  } else {
    setFixedSize(kMonthViewWidth, kMonthViewHeight);
  }
}

void DatePickerDialog::ToggleView() {
  year_view_ = !year_view_;
  ShowState();
}

void DatePickerDialog::Step(int direction) {
  // A copy is stepped so that a refused step leaves selected_ as it was.
  Date date = selected_;
  const bool moved = year_view_ ? StepYear(&date, direction) : StepMonth(&date, direction);
  if (!moved) {
    host_.Beep();
    return;
  }
  selected_ = date;
  ShowState();
}

void DatePickerDialog::Previous() { Step(-1); }

void DatePickerDialog::Next() { Step(1); }

void DatePickerDialog::ChooseYear(int year) {
  if (year < kYearBase || year > kLastYear) return;
  // The month stays and the day is lowered if needed: 29 February 1996 moved to 1997 becomes 28
  // February.
  selected_ = {year, selected_.month, ClampDay(year, selected_.month, selected_.day)};
  ShowState();
}

void DatePickerDialog::Select(const Date& date) {
  // There is no range check here; the pane reports only days it shows.
  selected_ = date;
  ShowState();
}

int DatePicker(QWidget* owner, Host& host, Date* date, std::string* weekday_name, int x, int y) {
  DatePickerDialog dialog(host, *date, owner);
  // The dialog moves only when both coordinates are non-zero, so (0, 50) keeps Qt's default
  // position.
  if (x != 0 && y != 0) dialog.move(x, y);
  // On cancel *date is never written.
  if (dialog.exec() != QDialog::Accepted) return -1;
  *date = dialog.selected();
  // The picked date exists, so its weekday has a name.
  if (weekday_name != nullptr) (void)Weekday(date->year, date->month, date->day, weekday_name);
  return 1;
}

}  // namespace tarvok
