/*
 * Edits the Calendar's working hours and its suggestion texts. The two hour lists hold 24 entries
 * each. When the user picks one, the other is moved by ToAfterFromChosen or FromAfterToChosen, and
 * the hours reach the options only on OK. Each New Text or Delete Text writes to CalendarOptions
 * at once, after which the list is refilled from the options, so it always mirrors them. A failed
 * write tells the host and leaves the dialog open, without accepting.
 */
#include "calendar/view/calendar_options_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "calendar/view/new_text_dialog.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"

namespace tarvok {

CalendarOptionsDialog::CalendarOptionsDialog(CalendarOptions& options, Host& host, QWidget* parent)
    : QDialog(parent), options_(options), host_(host) {
  setObjectName("DLG_OPCIJE_PODSETNIK");
  setWindowTitle(tr("Calendar Options"));

  const WorkingHours hours = options_.ReadWorkingHours();
  from_ = new QComboBox(this);
  to_ = new QComboBox(this);
  SetControlId(from_, kCtlFromHour);
  SetControlId(to_, kCtlToHour);
  // An entry's index equals its hour, so currentIndex() goes straight into WorkingHours, and
  // hours.from and hours.to straight into the lists.
  for (int hour = 0; hour < 24; ++hour) {
    from_->addItem(QString::fromStdString(HourEntryText(hour)));
    to_->addItem(QString::fromStdString(HourEntryText(hour)));
  }
  from_->setMaxVisibleItems(12);
  to_->setMaxVisibleItems(12);
  from_->setCurrentIndex(hours.from);
  to_->setCurrentIndex(hours.to);
  // activated fires only on a user's choice, so the setCurrentIndex calls in the constructor and
  // in the two handlers never start the coupling again.
  connect(from_, &QComboBox::activated, this, &CalendarOptionsDialog::FromChosen);
  connect(to_, &QComboBox::activated, this, &CalendarOptionsDialog::ToChosen);

  auto* hours_box = new QGroupBox(tr("Working hours"), this);
  auto* hours_layout = new QGridLayout(hours_box);
  auto* from_label = new QLabel(tr("&From:"), hours_box);
  from_label->setBuddy(from_);
  auto* to_label = new QLabel(tr("&To:"), hours_box);
  to_label->setBuddy(to_);
  hours_layout->addWidget(from_label, 0, 0);
  hours_layout->addWidget(from_, 0, 1);
  hours_layout->addWidget(to_label, 1, 0);
  hours_layout->addWidget(to_, 1, 1);
  hours_layout->setRowStretch(2, 1);

  auto* texts_box = new QGroupBox(tr("Suggestions"), this);
  suggestions_ = new QListWidget(texts_box);
  SetControlId(suggestions_, kCtlSuggestionList);
  suggestions_->setMinimumWidth(280);
  FillSuggestions();
  auto* new_text = NumberedButton(tr("&New Text"), kCtlNewText, texts_box);
  auto* delete_text = NumberedButton(tr("&Delete Text"), kCtlDeleteText, texts_box);
  connect(new_text, &QPushButton::clicked, this, &CalendarOptionsDialog::NewText);
  connect(delete_text, &QPushButton::clicked, this, &CalendarOptionsDialog::DeleteText);
  auto* text_buttons = new QHBoxLayout;
  text_buttons->addWidget(new_text);
  text_buttons->addWidget(delete_text);
  text_buttons->addStretch();
  auto* texts_layout = new QVBoxLayout(texts_box);
  texts_layout->addWidget(suggestions_);
  texts_layout->addLayout(text_buttons);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &CalendarOptionsDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = ButtonRow({ok, cancel});

  auto* boxes = new QHBoxLayout;
  boxes->addWidget(hours_box);
  boxes->addWidget(texts_box, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addSpacing(4);
  layout->addLayout(buttons);
}

void CalendarOptionsDialog::FillSuggestions() {
  suggestions_->clear();
  for (const std::string& text : options_.Suggestions())
    suggestions_->addItem(QString::fromStdString(text));
}

void CalendarOptionsDialog::FromChosen(int from) {
  // The blocker silences the other list's signals only while this handler adjusts it.
  const QSignalBlocker block(to_);
  to_->setCurrentIndex(ToAfterFromChosen(from, to_->currentIndex()));
}

void CalendarOptionsDialog::ToChosen(int to) {
  const QSignalBlocker block(from_);
  from_->setCurrentIndex(FromAfterToChosen(from_->currentIndex(), to));
}

void CalendarOptionsDialog::NewText() {
  std::string text;
  // A cancelled input adds nothing. kMaxSuggestionText is the length limit passed to the input
  // dialog.
  if (!AskNewText(this, static_cast<int>(kMaxSuggestionText), &text)) return;
  if (!options_.AddSuggestion(text)) {
    host_.Inform(0, "The text could not be added to the suggestions.");
    return;
  }
  FillSuggestions();
  // The new text is appended, so the last row is made current.
  suggestions_->setCurrentRow(suggestions_->count() - 1);
}

void CalendarOptionsDialog::DeleteText() {
  QListWidgetItem* item = suggestions_->currentItem();
  if (item == nullptr) {
    host_.Beep();
    return;
  }
  // The question comes before anything is removed, and No leaves list and options as they were.
  if (!host_.Ask(kStrDeleteCalendarText)) return;
  // The row is read before the refill, since FillSuggestions clears the list and its current row.
  const int row = suggestions_->currentRow();
  // The suggestion is removed by its text, not by its row.
  if (!options_.RemoveSuggestion(item->text().toStdString())) {
    host_.Inform(0, "The text could not be removed from the suggestions.");
    return;
  }
  FillSuggestions();
  // The same row stays current, or the last one when the last was deleted: with ten texts,
  // deleting row 9 leaves row 8. An emptied list gives -1, no current row.
  suggestions_->setCurrentRow(std::min(row, suggestions_->count() - 1));
}

void CalendarOptionsDialog::Ok() {
  // A failed write keeps the dialog open, so the hours can be tried again or cancelled.
  if (!options_.WriteWorkingHours({from_->currentIndex(), to_->currentIndex()})) {
    host_.Inform(0, "The Calendar options could not be written.");
    return;
  }
  accept();
}

}  // namespace tarvok
