/*
 * Keeps a set of controls in step with a RecurrenceRuleForm. Each control handler passes its
 * change to form_. Refresh reads the whole form back into the type buttons, the shown page, the
 * weekday boxes, the day list, the weekday lists and the range controls, blocking each control's
 * signals so that writing a value back does not feed into the form again. The constructor builds
 * every page and the range box before the first Refresh, which uses all of them. Ok keeps the
 * form's result only when nothing is refused, and EditRule copies the rule out only when it was
 * accepted and changed.
 */
#include "calendar/view/recurring_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "dates/date_text.h"
#include "common/view/date_picker.h"

namespace tarvok {
namespace {

// The pages of the type controls.
enum Page { kPageNone = 0, kPageWeekly = 1, kPageMonthlyDates = 2, kPageMonthlyDays = 3 };

// Maps a rule type to a stacked page index. Both monthly-dates types share one page, and Daily,
// Yearly and any other type show the empty page 0.
int PageOf(int type) {
  switch (type) {
    case kRuleWeekly:
      return kPageWeekly;
    case kRuleMonthlyDates:
    case kRuleMonthlyDatesAndLast:
      return kPageMonthlyDates;
    case kRuleMonthlyWeekdays:
      return kPageMonthlyDays;
    default:
      return kPageNone;
  }
}

// Maps a rule type to its radio button id. Any type not listed falls to Yearly, so Refresh finds a
// button to check for every type.
int ButtonOf(int type) {
  switch (type) {
    case kRuleDaily:
      return kCtlDaily;
    case kRuleWeekly:
      return kCtlWeekly;
    case kRuleMonthlyDates:
    case kRuleMonthlyDatesAndLast:
      return kCtlMonthlyDates;
    case kRuleMonthlyWeekdays:
      return kCtlMonthlyDays;
    default:
      return kCtlYearly;
  }
}

// Week day 1 Monday .. 7 Sunday by its name (strings 2023..2028, 2022).
QString WeekdayText(int weekday) { return Text(kStrWeekdayFirst + SundayFirstWeekday(weekday)); }

// Index of the Last list among the five weekday lists; lists 0 to 3 hold the 1st to 4th
// occurrences.
constexpr int kLastList = 4;
const int kWeekdayListIds[5] = {kCtlRowLists[0], kCtlRowLists[1], kCtlRowLists[2], kCtlRowLists[3],
                                kCtlLastWeekdays};
const char* const kWeekdayListLabels[5] = {"1st", "2nd", "3rd", "4th", "Last"};

// A list box that shows all its entries without scrolling.
void FitToEntries(QListWidget* list, int columns, int rows) {
  // With a grid size the list is sized to columns × cell width by rows × cell height plus the
  // frame and 2 px; the day list gets 7 × 32 by 5 × 22 plus frame. Without one, the first column's
  // and first row's size hints stand for every entry, with 16 px of extra width.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int frame = 2 * list->frameWidth();
  if (list->gridSize().isValid()) {
    list->setFixedSize(columns * list->gridSize().width() + frame + 2,
                       rows * list->gridSize().height() + frame + 2);
  } else {
    list->setFixedSize(list->sizeHintForColumn(0) + frame + 16,
                       rows * list->sizeHintForRow(0) + frame + 2);
  }
}

}  // namespace

RecurringDialog::RecurringDialog(bool is_new, const RecurrenceRule& rule, const Date& shown,
                                 Host& host, const NationalSettings& national, QWidget* parent)
    : QDialog(parent), form_(is_new, rule, shown), host_(host), national_(national) {
  setObjectName("DLG_RECURRING");
  setWindowTitle(tr("Recurring Appointment"));

  // The type buttons.
  auto* type_box = new QGroupBox(tr("Repeats"), this);
  auto* type_layout = new QVBoxLayout(type_box);
  types_ = new QButtonGroup(this);
  const std::pair<int, const char*> type_buttons[] = {{kCtlDaily, "&Daily"},
                                                      {kCtlWeekly, "&Weekly"},
                                                      {kCtlMonthlyDates, "Monthly (Da&tes)"},
                                                      {kCtlMonthlyDays, "Monthly (Da&ys)"},
                                                      {kCtlYearly, "Yea&rly"}};
  for (const auto& [id, text] : type_buttons) {
    auto* radio = new QRadioButton(tr(text), type_box);
    SetControlId(radio, id);
    types_->addButton(radio, id);
    type_layout->addWidget(radio);
  }
  type_layout->addStretch();
  connect(types_, &QButtonGroup::idClicked, this, &RecurringDialog::TypeChosen);

  // "Every" with its unit, the type's own controls, and the weekends.
  every_ = new QLineEdit(this);
  SetControlId(every_, kCtlEvery);
  // Up to three digits, and the empty string is allowed; the form judges the value itself.
  every_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), every_));
  every_->setMaximumWidth(56);
  every_->setAlignment(Qt::AlignRight);
  every_unit_ = new QLabel(this);
  every_unit_->setObjectName("every_unit");
  // textEdited fires only for user edits, so the setText calls in this class never reach
  // EveryEdited.
  connect(every_, &QLineEdit::textEdited, this, &RecurringDialog::EveryEdited);
  connect(every_, &QLineEdit::editingFinished, this, &RecurringDialog::EveryLeft);
  auto* every_label = new QLabel(tr("&Every"), this);
  every_label->setBuddy(every_);
  auto* every_row = new QHBoxLayout;
  every_row->addWidget(every_label);
  every_row->addWidget(every_);
  every_row->addWidget(every_unit_);
  every_row->addStretch();

  pages_ = new QStackedWidget(this);
  // Page 0 is an empty widget for the types with no controls of their own; the order of these
  // additions must match the Page enum.
  pages_->addWidget(new QWidget(pages_));
  pages_->addWidget(BuildWeeklyPage());
  pages_->addWidget(BuildMonthlyDatesPage());
  pages_->addWidget(BuildMonthlyDaysPage());

  weekends_ = new QCheckBox(tr("&Include weekends"), this);
  SetControlId(weekends_, kCtlIncludeWeekends);
  connect(weekends_, &QCheckBox::toggled, this, [this](bool on) { form_.SetIncludeWeekends(on); });

  auto* pattern_box = new QGroupBox(tr("Pattern"), this);
  auto* pattern_layout = new QVBoxLayout(pattern_box);
  pattern_layout->addLayout(every_row);
  pattern_layout->addWidget(pages_);
  pattern_layout->addWidget(weekends_);

  auto* top = new QHBoxLayout;
  top->addWidget(type_box);
  top->addWidget(pattern_box, 1);

  ok_ = NumberedButton(tr("OK"), kIdOk, this);
  ok_->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok_, &QPushButton::clicked, this, &RecurringDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = ButtonRow({ok_, cancel});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(BuildRange());
  layout->addSpacing(4);
  layout->addLayout(buttons);

  // Refresh does not write the every field, so it is filled here; the first Refresh then brings
  // every other control into line with the rule.
  every_->setText(QString::fromStdString(form_.every_text()));
  Refresh();
}

QWidget* RecurringDialog::BuildWeeklyPage() {
  auto* page = new QWidget(pages_);
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(0, 4, 0, 4);
  for (int weekday = 1; weekday <= 7; ++weekday) {
    auto* box = new QCheckBox(WeekdayText(weekday), page);
    SetControlId(box, kCtlMonday + weekday - 1);
    weekdays_[weekday - 1] = box;
    // Monday to Thursday in the first column, Friday to Sunday in the second.
    grid->addWidget(box, (weekday - 1) % 4, (weekday - 1) / 4);
    connect(box, &QCheckBox::toggled, this,
            [this, weekday](bool on) { form_.SetWeekday(weekday, on); });
  }
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* RecurringDialog::BuildMonthlyDatesPage() {
  auto* page = new QWidget(pages_);
  day_list_ = new QListWidget(page);
  SetControlId(day_list_, kCtlDayList);
  // A multi-column list filled column by column: 1, 8, 15, 22, 29 down the
  // first column, so that the weeks read across.
  day_list_->setFlow(QListView::TopToBottom);
  day_list_->setWrapping(true);
  day_list_->setUniformItemSizes(true);
  day_list_->setGridSize(QSize(32, 22));
  day_list_->setSelectionMode(QAbstractItemView::MultiSelection);
  // Positions whose DayListEntry is 0 are blank fillers. They keep only ItemIsEnabled, so a click
  // cannot select them.
  for (int index = 0; index < kDayListEntries; ++index) {
    const int day = DayListEntry(index);
    auto* item = new QListWidgetItem(day == 0 ? QString() : QString::number(day), day_list_);
    item->setTextAlignment(Qt::AlignCenter);
    if (day == 0) item->setFlags(Qt::ItemIsEnabled);
  }
  // The list is sized to 7 columns by 5 rows of the 32 × 22 grid.
  FitToEntries(day_list_, 7, 5);
  connect(day_list_, &QListWidget::itemSelectionChanged, this, &RecurringDialog::DayListChanged);

  last_day_ = new QCheckBox(tr("&Last day of The Month"), page);
  SetControlId(last_day_, kCtlLastDayOfMonth);
  connect(last_day_, &QCheckBox::toggled, this, [this](bool on) {
    form_.SetLastDayOfMonth(on);
    // After the change, Refresh shows every control as the form now holds it.
    Refresh();
  });
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->addWidget(day_list_);
  layout->addWidget(last_day_);
  layout->addStretch();
  return page;
}

QWidget* RecurringDialog::BuildMonthlyDaysPage() {
  auto* page = new QWidget(pages_);
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(0, 4, 0, 4);
  // Five lists stand side by side, one for each of the 1st to 4th occurrences and one for Last,
  // and each lists Monday to Sunday in rows 0 to 6.
  for (int list = 0; list < 5; ++list) {
    auto* label = new QLabel(tr(kWeekdayListLabels[list]), page);
    auto* box = new QListWidget(page);
    SetControlId(box, kWeekdayListIds[list]);
    box->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int weekday = 1; weekday <= 7; ++weekday) box->addItem(WeekdayText(weekday));
    FitToEntries(box, 1, 7);
    label->setBuddy(box);
    grid->addWidget(label, 0, list);
    grid->addWidget(box, 1, list);
    weekday_lists_[list] = box;
    connect(box, &QListWidget::itemSelectionChanged, this,
            [this, list] { WeekdayListChanged(list); });
  }
  grid->setRowStretch(2, 1);
  return page;
}

QWidget* RecurringDialog::BuildRange() {
  auto* box = new QGroupBox(tr("Range"), this);
  range_ = new QButtonGroup(this);
  auto* until = new QRadioButton(tr("&Until"), box);
  SetControlId(until, kCtlUntil);
  auto* for_radio = new QRadioButton(tr("F&or"), box);
  SetControlId(for_radio, kCtlFor);
  range_->addButton(until, kCtlUntil);
  range_->addButton(for_radio, kCtlFor);
  connect(range_, &QButtonGroup::idClicked, this, &RecurringDialog::RangeChosen);

  from_button_ = NumberedButton(tr("&From..."), kCtlFrom, box);
  to_button_ = NumberedButton(tr("&To..."), kCtlTo, box);
  connect(from_button_, &QPushButton::clicked, this, &RecurringDialog::ChooseFrom);
  connect(to_button_, &QPushButton::clicked, this, &RecurringDialog::ChooseTo);
  from_date_ = new QLabel(box);
  from_date_->setObjectName("from_date");
  to_date_ = new QLabel(box);
  to_date_->setObjectName("to_date");
  from_date_->setMinimumWidth(180);

  for_count_ = new QSpinBox(box);
  SetControlId(for_count_, kCtlForCount);
  for_count_->setRange(1, 999);
  // A count of zero or less from the form is shown as 1, the spin box's minimum.
  for_count_->setValue(form_.for_count() > 0 ? form_.for_count() : 1);
  for_unit_ = new QComboBox(box);
  SetControlId(for_unit_, kCtlForUnit);
  // The four unit texts come from consecutive string ids, and the combo index is cast straight to
  // RangeUnit, so item i stands for enum value i.
  for (int unit = 0; unit < 4; ++unit) for_unit_->addItem(Text(kStrUnitDays + unit));
  connect(for_count_, &QSpinBox::valueChanged, this, [this](int count) {
    form_.SetForCount(count);
    Refresh();
  });
  connect(for_unit_, &QComboBox::currentIndexChanged, this, [this](int unit) {
    form_.SetForUnit(static_cast<RangeUnit>(unit));
    Refresh();
  });

  auto* grid = new QGridLayout(box);
  grid->addWidget(until, 0, 0);
  grid->addWidget(from_button_, 0, 1);
  grid->addWidget(from_date_, 0, 2);
  grid->addWidget(to_button_, 1, 1);
  grid->addWidget(to_date_, 1, 2);
  grid->addWidget(for_radio, 2, 0);
  auto* for_row = new QHBoxLayout;
  for_row->addWidget(for_count_);
  for_row->addWidget(for_unit_);
  for_row->addStretch();
  grid->addLayout(for_row, 2, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  return box;
}

void RecurringDialog::TypeChosen(int button) {
  // After the type change, the every field and OK are read again from the form, and then Refresh
  // updates the other controls.
  form_.ChooseType(button);
  every_->setText(QString::fromStdString(form_.every_text()));
  ok_->setEnabled(form_.ok_enabled());
  Refresh();
}

void RecurringDialog::EveryEdited(const QString& text) {
  // Each keystroke goes to the form and OK follows its answer; the field itself is not rewritten
  // while the user types.
  form_.SetEveryText(text.toStdString());
  ok_->setEnabled(form_.ok_enabled());
}

void RecurringDialog::EveryLeft() {
  // On leaving the field, the form settles the every value and the field is rewritten with the
  // form's text.
  form_.LeaveEvery();
  every_->setText(QString::fromStdString(form_.every_text()));
  ok_->setEnabled(form_.ok_enabled());
}

void RecurringDialog::DayListChanged() {
  for (int index = 0; index < day_list_->count(); ++index) {
    QListWidgetItem* item = day_list_->item(index);
    const int day = DayListEntry(index);
    if (day == 0) {
      // A blank filler cannot be chosen.
      if (item->isSelected()) {
        // The blocker keeps this deselection from running the handler again.
        const QSignalBlocker block(day_list_);
        item->setSelected(false);
      }
      continue;
    }
    // Every entry here is a day of the list, so the form takes it.
    if (item->isSelected() != form_.month_day(day))
      (void)form_.SelectDayListEntry(index, item->isSelected());
  }
}

void RecurringDialog::WeekdayListChanged(int list) {
  QListWidget* box = weekday_lists_[list];
  for (int weekday = 1; weekday <= 7; ++weekday) {
    // Each change sends all seven days of the list to the form, not only the day clicked.
    const bool on = box->item(weekday - 1)->isSelected();
    if (list == kLastList) {
      form_.SetLastWeekday(weekday, on);
    } else {
      // Lists 0 to 3 pass as the occurrence index.
      form_.SetNthWeekday(list, weekday, on);
    }
  }
}

void RecurringDialog::RangeChosen(int button) {
  form_.ChooseRange(button == kCtlFor ? RecurrenceRuleForm::Range::kFor
                                      : RecurrenceRuleForm::Range::kUntil);
  Refresh();
}

void RecurringDialog::ChooseFrom() {
  Date date = form_.from();
  // A picker result other than 1 leaves the range as it was.
  if (DatePicker(this, host_, &date) != 1) return;
  FromChosen(date);
}

void RecurringDialog::ChooseTo() {
  Date date = form_.to();
  if (DatePicker(this, host_, &date) != 1) return;
  ToChosen(date);
}

void RecurringDialog::FromChosen(const Date& date) {
  // When the form refuses the date, a beep sounds; Refresh still runs, so the label shows the
  // form's date rather than the picked one.
  if (!form_.SetFrom(date)) host_.Beep();
  Refresh();
}

void RecurringDialog::ToChosen(const Date& date) {
  if (!form_.SetTo(date)) host_.Beep();
  Refresh();
}

void RecurringDialog::Ok() {
  // The every text is settled first, so form_.Ok() judges the settled value, and the field shows
  // it even if a refusal keeps the dialog open.
  form_.LeaveEvery();
  every_->setText(QString::fromStdString(form_.every_text()));
  RecurrenceRuleForm::OkResult result = form_.Ok();
  // A refusal is shown to the user and the dialog stays open, with result_ unchanged.
  if (result.refusal) {
    result.refusal->Show(host_);
    return;
  }
  result_ = result;
  accept();
}

void RecurringDialog::Refresh() {
  const int type = form_.type();
  {
    const QSignalBlocker block(types_);
    // Both monthly-dates types check the same button, as ButtonOf maps them together.
    types_->button(ButtonOf(type))->setChecked(true);
  }
  pages_->setCurrentIndex(PageOf(type));
  every_unit_->setText(tr(form_.every_unit()));
  {
    const QSignalBlocker block(weekends_);
    weekends_->setChecked(form_.include_weekends());
  }
  for (int weekday = 1; weekday <= 7; ++weekday) {
    const QSignalBlocker block(weekdays_[weekday - 1]);
    weekdays_[weekday - 1]->setChecked(form_.weekday(weekday));
  }
  {
    const QSignalBlocker block(day_list_);
    for (int index = 0; index < day_list_->count(); ++index) {
      const int day = DayListEntry(index);
      // Fillers are always deselected; the blocker keeps DayListChanged from running for each
      // item.
      day_list_->item(index)->setSelected(day != 0 && form_.month_day(day));
    }
  }
  {
    const QSignalBlocker block(last_day_);
    last_day_->setChecked(form_.last_day_of_month());
  }
  for (int list = 0; list < 5; ++list) {
    const QSignalBlocker block(weekday_lists_[list]);
    for (int weekday = 1; weekday <= 7; ++weekday) {
      weekday_lists_[list]
          ->item(weekday - 1)
          ->setSelected(list == kLastList ? form_.last_weekday(weekday)
                                          : form_.nth_weekday(list, weekday));
    }
  }
  const bool until = form_.range() == RecurrenceRuleForm::Range::kUntil;
  {
    const QSignalBlocker block(range_);
    range_->button(until ? kCtlUntil : kCtlFor)->setChecked(true);
  }
  // Until enables the From and To buttons, For enables the count and unit, and both date labels
  // are filled either way.
  from_button_->setEnabled(until);
  to_button_->setEnabled(until);
  for_count_->setEnabled(!until);
  for_unit_->setEnabled(!until);
  from_date_->setText(QString::fromStdString(LongDateText(national_.date_order, form_.from())));
  to_date_->setText(QString::fromStdString(LongDateText(national_.date_order, form_.to())));
}

int EditRule(QWidget* parent, Host& host, const NationalSettings& national, bool is_new,
             RecurrenceRule* rule, const Date& shown) {
  RecurringDialog dialog(is_new, *rule, shown, host, national, parent);
  // Returns 0 on Cancel and also when OK closed the dialog with nothing changed, leaving *rule as
  // it was; it returns 1 after copying the new rule.
  if (dialog.exec() != QDialog::Accepted || !dialog.changed()) return 0;
  *rule = dialog.rule();
  return 1;
}

}  // namespace tarvok
