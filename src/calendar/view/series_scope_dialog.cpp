/*
 * Asks which occurrences of a recurring appointment a change or a delete applies to. The
 * constructor builds one of two variants from a Choice table and puts each radio button into one
 * exclusive QButtonGroup under its number. OK ends the dialog with done(chosen()), so exec()
 * returns that number, while Cancel ends it with 0. AskChangeScope and AskDeleteScope only build
 * their variant and return what exec() gives.
 */
#include "calendar/view/series_scope_dialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"

namespace tarvok {
namespace {

struct Choice {
  int id;
  const char* text;
};

const Choice kChangeChoices[] = {{100, "Just this one"},
                                 {101, "All Occurrences"},
                                 {102, "Future Occurrences "},
                                 {103, "Past Occurrences"}};
// Deleting has no "just this one" choice, so the default checked below for this variant is 101
// rather than 100.
const Choice kDeleteChoices[] = {{101, "All Occurrences"},
                                 {102, "Future Occurrences (Can't undo)"},
                                 {103, "Past Occurrences (Can't undo)"}};

}  // namespace

SeriesScopeDialog::SeriesScopeDialog(Kind kind, QWidget* parent) : QDialog(parent) {
  const bool change = kind == Kind::kChange;
  setObjectName(change ? "DLG_RECURR_CHANGE" : "dlg_DelRecurrAsk");
  setWindowTitle(change ? tr("Change Recurring Appointment") : tr("Delete Recurring Appointment"));

  auto* question = new QLabel(change ? tr("This appointment is part of a series.\n"
                                          "Which occurrences should change?")
                                     : tr("This appointment is part of a series.\n"
                                          "Which occurrences should be deleted?"),
                              this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question);
  layout->addSpacing(4);
  choices_ = new QButtonGroup(this);
  auto add = [&](const Choice& choice) {
    auto* radio = new QRadioButton(tr(choice.text), this);
    SetControlId(radio, choice.id);
    // The group id is the number exec() returns, so every id must stay nonzero to be told apart
    // from Cancel's 0.
    choices_->addButton(radio, choice.id);
    layout->addWidget(radio);
  };
  if (change) {
    for (const Choice& choice : kChangeChoices) add(choice);
  } else {
    for (const Choice& choice : kDeleteChoices) add(choice);
  }
  // Checking a default means checkedId() never gives -1 when OK is pressed without the user
  // picking anything.
  choices_->button(change ? 100 : 101)->setChecked(true);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, [this] { done(chosen()); });
  // 0 is also QDialog::Rejected, so closing with Escape gives the same result as Cancel.
  connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
  auto* buttons = ButtonRow({ok, cancel});
  layout->addSpacing(8);
  layout->addLayout(buttons);
}

int SeriesScopeDialog::chosen() const { return choices_->checkedId(); }

int AskChangeScope(QWidget* parent) {
  SeriesScopeDialog dialog(SeriesScopeDialog::Kind::kChange, parent);
  return dialog.exec();
}

int AskDeleteScope(QWidget* parent) {
  SeriesScopeDialog dialog(SeriesScopeDialog::Kind::kDelete, parent);
  return dialog.exec();
}

}  // namespace tarvok
