/*
 * Shows one day's times between a From and a To hour, with a grey bar on each busy time. The date
 * and the two hours are the dialog's state; the date button and the From and To lists each change
 * one of them and call Rebuild, which relabels the date, asks FreeTimeOverview for the entries and
 * refills the list. A From after To, or a To before From, is refused with a beep and the list is
 * put back, so from_hour_ never exceeds to_hour_ through these handlers.
 */
#include "calendar/view/free_time_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "calendar/appointment_store.h"
#include "calendar/calendar_options.h"
#include "common/host.h"
#include "common/view/control_id.h"
#include "common/view/date_picker.h"
#include "dates/date_text.h"

namespace tarvok {
namespace {

// Holds each item's busy flag, set in Rebuild and read by the delegate.
constexpr int kBusyRole = Qt::UserRole + 1;

// Draws the time, and for a busy time a grey bar across the rest of the row.
class BusyBarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kBusyRole).toBool()) return;
    // The bar starts at the same offset in every row, the width of a sample time plus 16 in the
    // item's font, so all bars line up after the time text.
    const int text_width = option.fontMetrics.horizontalAdvance("00:00pm") + 16;
    const QRect bar = option.rect.adjusted(text_width, 2, -4, -2);
    painter->fillRect(bar, QColor::fromRgb(kBusyBarRgb));
  }
};

}  // namespace

FreeTimeDialog::FreeTimeDialog(AppointmentStore& store, Host& host,
                               const NationalSettings& national, const Date& date, int from_hour,
                               int to_hour, QWidget* parent)
    : QDialog(parent),
      store_(store),
      host_(host),
      national_(national),
      date_(date),
      from_hour_(from_hour),
      to_hour_(to_hour) {
  // Item i of the From and To lists is hour i, so the hours given here are used directly as list
  // indices and must lie in 0..23.
  setObjectName("DLG_PREGLED");
  setWindowTitle(tr("Graphical Presentation of Time"));

  date_label_ = new QLabel(this);
  SetControlId(date_label_, kCtlOverviewDate);
  QFont bold = date_label_->font();
  bold.setBold(true);
  date_label_->setFont(bold);
  auto* date_button = new QPushButton(tr("&Date..."), this);
  SetControlId(date_button, kCtlOverviewDateButton);
  // The date button does not become the default button when it takes focus.
  date_button->setAutoDefault(false);

  from_ = new QComboBox(this);
  to_ = new QComboBox(this);
  SetControlId(from_, kCtlOverviewFrom);
  SetControlId(to_, kCtlOverviewTo);
  for (int hour = 0; hour < 24; ++hour) {
    from_->addItem(QString::fromStdString(HourEntryText(hour)));
    to_->addItem(QString::fromStdString(HourEntryText(hour)));
  }
  from_->setMaxVisibleItems(12);
  to_->setMaxVisibleItems(12);
  from_->setCurrentIndex(from_hour_);
  to_->setCurrentIndex(to_hour_);
  auto* from_label = new QLabel(tr("&From:"), this);
  from_label->setBuddy(from_);
  auto* to_label = new QLabel(tr("&To:"), this);
  to_label->setBuddy(to_);

  times_ = new QListWidget(this);
  SetControlId(times_, kCtlTimeList);
  times_->setItemDelegate(new BusyBarDelegate(times_));
  // The list only displays; no row can be selected.
  times_->setSelectionMode(QAbstractItemView::NoSelection);
  times_->setMinimumSize(260, 320);

  auto* legend = new QLabel(tr("A grey bar marks a time taken by an appointment."), this);
  legend->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QGridLayout;
  top->addWidget(date_label_, 0, 0, 1, 3);
  top->addWidget(date_button, 0, 3);
  top->addWidget(from_label, 1, 0);
  top->addWidget(from_, 1, 1);
  top->addWidget(to_label, 1, 2);
  top->addWidget(to_, 1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(times_, 1);
  layout->addWidget(legend);
  layout->addWidget(buttons);

  // activated fires only on a user's choice, not on the setCurrentIndex calls below.
  connect(from_, &QComboBox::activated, this, &FreeTimeDialog::ChooseFrom);
  connect(to_, &QComboBox::activated, this, &FreeTimeDialog::ChooseTo);
  connect(date_button, &QPushButton::clicked, this, &FreeTimeDialog::ChooseDate);
  Rebuild();
}

void FreeTimeDialog::ChooseFrom(int hour) {
  // From may equal To; only a From later than To is refused.
  if (hour > to_hour_) {
    // From stays before To: the choice is refused.
    host_.Beep();
    // The list is put back to the kept hour with its signals blocked, so the reset reaches no
    // other slot.
    const QSignalBlocker block(from_);
    from_->setCurrentIndex(from_hour_);
    return;
  }
  from_hour_ = hour;
  Rebuild();
}

void FreeTimeDialog::ChooseTo(int hour) {
  if (hour < from_hour_) {
    host_.Beep();
    const QSignalBlocker block(to_);
    to_->setCurrentIndex(to_hour_);
    return;
  }
  to_hour_ = hour;
  Rebuild();
}

void FreeTimeDialog::ChooseDate() {
  Date chosen = date_;
  // Only a picker result of 1 takes the chosen date; any other leaves the date unchanged.
  if (DatePicker(this, host_, &chosen) == 1) SetDate(chosen);
}

void FreeTimeDialog::SetDate(const Date& date) {
  date_ = date;
  Rebuild();
}

void FreeTimeDialog::Rebuild() {
  date_label_->setText(QString::fromStdString(LongDateText(national_.date_order, date_)));
  // entries_ is replaced whole each time and the list is rebuilt from it, one item per entry in
  // the same order.
  entries_ = FreeTimeOverview(store_, date_, from_hour_, to_hour_, national_.clock_style);
  times_->clear();
  for (const OverviewEntry& entry : entries_) {
    auto* item = new QListWidgetItem(QString::fromStdString(entry.text), times_);
    item->setData(kBusyRole, entry.busy);
    if (entry.busy) item->setToolTip(tr("Busy"));
  }
}

}  // namespace tarvok
