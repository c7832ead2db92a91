#include "todo/view/todo_dialogs.h"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "todo/view/task_row_lines.h"

namespace tarvok {
namespace {

// Indexed by palette index minus 1, as the combo loop below uses them.
constexpr const char* kColourNames[] = {
    "Red",       "Green",      "Blue",  "Yellow", "Magenta", "Cyan",  "Black",
    "Dark grey", "Light grey", "Olive", "Purple", "Teal",    "White",
};

QIcon Swatch(int index) {
  QPixmap pixmap(16, 16);
  // A 16-pixel square filled with the palette colour.
  pixmap.fill(QColor::fromRgb(PaletteRgb(index)));
  QPainter painter(&pixmap);
  painter.setPen(Qt::darkGray);
  // A frame drawn to 15 keeps the one-pixel border inside the 16-pixel square.
  painter.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
}

}  // namespace

TodoSuggestionsDialog::TodoSuggestionsDialog(const std::vector<std::string>& texts, QWidget* parent)
    : QDialog(parent) {
  setObjectName("DLG_PREDLOG_PODSETNIK");
  setWindowTitle(tr("Suggestions"));
  list_ = new QListWidget(this);
  list_->setObjectName("suggestions");
  for (const std::string& text : texts) list_->addItem(QString::fromStdString(text));
  // The first text is preselected, so OK without a click still returns a text.
  if (list_->count() > 0) list_->setCurrentRow(0);
  list_->setMinimumWidth(300);
  // Double-clicking a text accepts the dialog at once.
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("&Choose a text for the activity:"), this);
  label->setBuddy(list_);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addLayout(ButtonRow({ok, cancel}));
}

std::string TodoSuggestionsDialog::chosen() const {
  QListWidgetItem* item = list_->currentItem();
  // Empty when the list has no current item, as with an empty list.
  return item == nullptr ? std::string() : item->text().toStdString();
}

TodoOptionsDialog::TodoOptionsDialog(TodoOptions& options, Host& host, QWidget* parent)
    : QDialog(parent), options_(options), host_(host) {
  setObjectName("DLG_OPCIJE_POSLOVI");
  setWindowTitle(tr("To Do Options"));

  auto* colours_box = new QGroupBox(tr("Colours of the activities"), this);
  auto* form = new QFormLayout(colours_box);
  // The file's colours, or the defaults when it cannot be read.
  const TodoColours current = options_.ReadColours();
  const std::array<int, 3> chosen = {current.past, current.now, current.future};
  const std::array<QString, 3> labels = {tr("&Ended before today:"), tr("In &progress today:"),
                                         tr("&Starting after today:")};
  for (int i = 0; i < 3; ++i) {
    auto* combo = new QComboBox(colours_box);
    // Control ids run from kCtlTodoPastColour: 501, 502 and 503 for past, now and future.
    SetControlId(combo, kCtlTodoPastColour + i);
    for (int index = 1; index <= 13; ++index) {
      combo->addItem(Swatch(index), tr(kColourNames[index - 1]), index);
    }
    const int at = combo->findData(chosen[i]);
    // A stored index outside 1..13 shows the first entry instead. ReadColours passes 0, 14 and 15,
    // which no combo lists.
    combo->setCurrentIndex(at < 0 ? 0 : at);
    colours_[i] = combo;
    form->addRow(labels[i], combo);
  }

  auto* texts_box = new QGroupBox(tr("Suggested texts"), this);
  auto* texts = new QVBoxLayout(texts_box);
  suggestions_ = new QListWidget(texts_box);
  SetControlId(suggestions_, kCtlTodoSuggestionList);
  suggestions_->setMinimumSize(300, 140);
  auto* new_text = NumberedButton(tr("&New Text"), kCtlTodoNewText, texts_box);
  auto* delete_text = NumberedButton(tr("&Delete Text"), kCtlTodoDeleteText, texts_box);
  connect(new_text, &QPushButton::clicked, this, &TodoOptionsDialog::NewText);
  connect(delete_text, &QPushButton::clicked, this, &TodoOptionsDialog::DeleteText);
  texts->addWidget(suggestions_);
  texts->addLayout(ButtonRow({new_text, delete_text}));
  FillSuggestions();

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &TodoOptionsDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(colours_box);
  layout->addWidget(texts_box);
  layout->addLayout(ButtonRow({ok, cancel}));
}

void TodoOptionsDialog::FillSuggestions() {
  // The list is rebuilt from the file each time, so it shows what was stored, not what was typed.
  suggestions_->clear();
  for (const std::string& text : options_.Suggestions()) {
    suggestions_->addItem(QString::fromStdString(text));
  }
  if (suggestions_->count() > 0) suggestions_->setCurrentRow(0);
}

void TodoOptionsDialog::NewText() {
  QInputDialog input(this);
  input.setObjectName("DLG_NOVITEKST");
  input.setWindowTitle(tr("New Text"));
  input.setLabelText(tr("&Text:"));
  input.setTextValue(QString());
  if (input.exec() != QDialog::Accepted) return;
  // Blanks at both ends are dropped before the length check.
  QString value = input.textValue().trimmed();
  // An item holds so many bytes: cut whole characters off the end.
  while (value.toUtf8().size() > kMaxTodoSuggestionText) value.chop(1);
  // A text of 201 UTF-8 bytes that ends in a two-byte character loses that one character and fits
  // at 199 bytes.
  const std::string text = value.toStdString();
  // A text that is empty after trimming stores nothing.
  if (text.empty()) return;
  // On failure the user is told, and the list is still reloaded from the file.
  if (!options_.AddSuggestion(text)) host_.Inform(0, "The text could not be stored.");
  FillSuggestions();
}

void TodoOptionsDialog::DeleteText() {
  QListWidgetItem* item = suggestions_->currentItem();
  // Delete with no selected text only beeps.
  if (item == nullptr) {
    host_.Beep();
    return;
  }
  // The user must confirm first, with the question kStrDeleteCalendarText.
  if (!host_.Ask(kStrDeleteCalendarText)) return;
  // The text is removed by its wording, not by its place in the list.
  if (!options_.RemoveSuggestion(item->text().toStdString())) {
    host_.Inform(0, "The text could not be deleted.");
  }
  FillSuggestions();
}

void TodoOptionsDialog::Ok() {
  // Each combo's item data is its palette index, 1 to 13.
  const TodoColours colours{colours_[0]->currentData().toInt(), colours_[1]->currentData().toInt(),
                            colours_[2]->currentData().toInt()};
  // When the write fails, the dialog stays open so the choice is not lost.
  if (!options_.WriteColours(colours)) {
    host_.Inform(0, "The colours could not be stored.");
    return;
  }
  // Accepting lets OpenTodoOptions broadcast the refresh.
  accept();
}

}  // namespace tarvok
