// The rule dialog DLG_RECURRING ("Recurring Appointment") over the core's
// RecurrenceRuleForm: the type buttons Daily 202 .. Yearly 206, "Every" 207
// with its unit, "Include weekends" 302, the controls of each type (week days
// 213..219; the day list 228 and "Last day of The Month" 229; the week-day
// lists 221, 223, 225, 227 and 311), and the range: "Until" 315 with From 200
// and To 201 (the Mini Calendar), or "For" 316 with a count 317 and a unit
// 318. Every change goes to the form and the controls show what it holds
// then. OK shows the form's refusal (1077, 2423, 2424) and stays open.
#ifndef TARVOK_CALENDAR_VIEW_RECURRING_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_RECURRING_DIALOG_H_

#include <QDialog>
#include <array>

#include "calendar/recurrence_rule_form.h"
#include "common/host.h"
#include "platform/national_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace tarvok {

class RecurringDialog : public QDialog {
  Q_OBJECT

 public:
  RecurringDialog(bool is_new, const RecurrenceRule& rule, const Date& shown, Host& host,
                  const NationalSettings& national, QWidget* parent = nullptr);

  const RecurrenceRuleForm& form() const { return form_; }
  // After OK: whether the rule differs from the one given, and the rule.
  bool changed() const { return result_.changed; }
  const RecurrenceRule& rule() const { return result_.rule; }

  // The From and To buttons: the Mini Calendar, then the form decides (a
  // refused date beeps).
  void ChooseFrom();
  void ChooseTo();
  // What the buttons do with a date chosen in the Mini Calendar.
  void FromChosen(const Date& date);
  void ToChosen(const Date& date);

 private:
  QWidget* BuildWeeklyPage();
  QWidget* BuildMonthlyDatesPage();
  QWidget* BuildMonthlyDaysPage();
  QWidget* BuildRange();

  void TypeChosen(int button);
  void EveryEdited(const QString& text);
  void EveryLeft();
  void DayListChanged();
  void WeekdayListChanged(int row);  // 0..3, or 4 for the "last" list
  void RangeChosen(int button);
  void Ok();
  // Shows what the form holds.
  void Refresh();

  RecurrenceRuleForm form_;
  Host& host_;
  NationalSettings national_;
  RecurrenceRuleForm::OkResult result_;

  QButtonGroup* types_;
  QStackedWidget* pages_;
  QLineEdit* every_;
  QLabel* every_unit_;
  QCheckBox* weekends_;
  std::array<QCheckBox*, 7> weekdays_{};
  QListWidget* day_list_;
  QCheckBox* last_day_;
  std::array<QListWidget*, 5> weekday_lists_{};  // 221, 223, 225, 227, 311
  QButtonGroup* range_;
  QPushButton* from_button_;
  QPushButton* to_button_;
  QLabel* from_date_;
  QLabel* to_date_;
  QSpinBox* for_count_;
  QComboBox* for_unit_;
  QPushButton* ok_;
};

// EditRule: shows the dialog for `*rule` (a fresh weekly rule when `is_new`).
// 1 with the edited rule in *rule when OK was pressed and the rule changed;
// else 0 and *rule unchanged.
int EditRule(QWidget* parent, Host& host, const NationalSettings& national, bool is_new,
             RecurrenceRule* rule, const Date& shown);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_RECURRING_DIALOG_H_
