/*
 * Builds the clash dialog and the chooser that shows it. The constructor copies the day's free
 * times, lists their texts in a drop-down and wires OK, Skip and Cancel; OK and Skip store answer_
 * and end the dialog with a code, while Cancel goes through reject and leaves answer_ as it was.
 * QtConflictChooser::AskConflict builds one dialog over its owner, runs it modally and returns
 * Answer(), so the answer is read only after the dialog has ended.
 */
#include "calendar/view/conflict_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "dates/date_text.h"
#include "dates/time_text.h"

namespace tarvok {

// free_times_ is a copy, and the drop-down's items are added in its order, so item i of list_
// stands for free_times_[i] when Ok reads it.
ConflictDialog::ConflictDialog(bool skip_allowed, const Date& date, const TimeOfDay& wanted,
                               const std::vector<TimeEntry>& free_times,
                               const NationalSettings& national, QWidget* parent)
    : QDialog(parent), free_times_(free_times) {
  setObjectName("CONFLICTING");
  setWindowTitle(tr("Conflicting Appointment"));

  auto* date_label =
      new QLabel(QString::fromStdString(LongDateText(national.date_order, date)), this);
  date_label->setObjectName("date");
  QFont bold = date_label->font();
  bold.setBold(true);
  date_label->setFont(bold);
  auto* explanation =
      new QLabel(tr("Another appointment starts at %1.\nChoose a free time for this one.")
                     .arg(QString::fromStdString(TimeText(national.clock_style, wanted))),
                 this);

  list_ = new QComboBox(this);
  list_->setObjectName("free_time");
  for (const TimeEntry& entry : free_times_) list_->addItem(QString::fromStdString(entry.text));
  // Index -1 shows the placeholder instead of a time, so nothing is picked until the user chooses;
  // with no free times the placeholder reads "(none)".
  list_->setCurrentIndex(-1);
  list_->setPlaceholderText(free_times_.empty() ? tr("(none)") : tr("(choose)"));
  list_->setMaxVisibleItems(14);
  list_->setMinimumContentsLength(9);
  auto* form = new QFormLayout;
  form->addRow(tr("Free Time:"), list_);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  // OK means a time was chosen: "(choose)" is no answer.
  ok->setEnabled(false);
  // OK tracks the drop-down: any real item enables it, and a return to -1 disables it again.
  connect(list_, &QComboBox::currentIndexChanged, ok,
          [ok](int index) { ok->setEnabled(index >= 0); });
  auto* skip = NumberedButton(tr("&Skip"), kCtlSkip, this);
  skip->setEnabled(skip_allowed);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &ConflictDialog::Ok);
  // Skip stores kConflictSkip with an empty time and ends the dialog with that same code.
  connect(skip, &QPushButton::clicked, this, [this] {
    answer_ = {kConflictSkip, {}};
    done(kConflictSkip);
  });
  // Cancel goes through reject, so answer_ keeps the value it was constructed with.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = ButtonRow({ok, skip, cancel});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(date_label);
  layout->addWidget(explanation);
  layout->addSpacing(6);
  layout->addLayout(form);
  layout->addSpacing(8);
  layout->addLayout(buttons);
}

void ConflictDialog::Ok() {
  const int index = list_->currentIndex();
  // An index outside free_times_, such as -1 when nothing is picked, gives an empty answer and
  // ends the dialog as a cancel.
  if (index < 0 || index >= static_cast<int>(free_times_.size())) {
    answer_ = {};
    done(kConflictCancel);
    return;
  }
  // The entry's own time: the text of a 12-hour clock ("01:00pm") read back
  // at its colon would give the wrong half of the day.
  answer_ = {kConflictChosen, free_times_[index].time};
  done(kConflictChosen);
}

ConflictAnswer QtConflictChooser::AskConflict(bool skip_allowed, const Date& date,
                                              const TimeOfDay& wanted,
                                              const std::vector<TimeEntry>& free_times) {
  // owner_ is a QPointer, so if the owner widget has already been destroyed, data() yields null
  // and the dialog opens without a parent.
  ConflictDialog dialog(skip_allowed, date, wanted, free_times, national_, owner_.data());
  // exec's return code is ignored; Answer() alone carries the result.
  dialog.exec();
  return dialog.Answer();
}

}  // namespace tarvok
