/*
 * Lets the user pick one of the given suggestion texts from a list. The constructor fills the list
 * and selects its first row. OK or a double click accepts the dialog, and chosen() then reads the
 * text of the current row. AskSuggestion runs the dialog modally and hands back that text.
 */
#include "calendar/view/suggestions_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/view/dialog_parts.h"

namespace tarvok {

SuggestionsDialog::SuggestionsDialog(const std::vector<std::string>& texts, QWidget* parent)
    : QDialog(parent) {
  setObjectName("DLG_PREDLOG_PODSETNIK");
  setWindowTitle(tr("Suggestions"));

  list_ = new QListWidget(this);
  list_->setObjectName("suggestions");
  for (const std::string& text : texts) list_->addItem(QString::fromStdString(text));
  // With row 0 preselected, OK alone takes the first text; an empty list leaves no current item.
  if (list_->count() > 0) list_->setCurrentRow(0);
  list_->setMinimumWidth(300);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = ButtonRow({ok, cancel});

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("&Choose a text for the appointment:"), this);
  label->setBuddy(list_);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addLayout(buttons);
}

std::string SuggestionsDialog::chosen() const {
  QListWidgetItem* item = list_->currentItem();
  return item == nullptr ? std::string() : item->text().toStdString();
}

bool AskSuggestion(QWidget* parent, const std::vector<std::string>& texts, std::string* chosen) {
  SuggestionsDialog dialog(texts, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  *chosen = dialog.chosen();
  // An empty text also counts as no choice, as with an empty list or an empty suggestion string.
  return !chosen->empty();
}

}  // namespace tarvok
