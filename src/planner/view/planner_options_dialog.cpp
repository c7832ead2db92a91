/*
 * Lets the user pick the overview's three mark colours. The constructor reads the current marks
 * from PlannerOptions and presets three colour lists. Ok writes the chosen indexes back and closes
 * the dialog only when the write succeeds; Cancel closes it without writing.
 */
#include "planner/view/planner_options_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/string_ids.h"
#include "planner/colour_index.h"

namespace tarvok {
namespace {

// Each mark colour becomes an item with a framed swatch icon and its colour index as the item
// data, which Ok reads back.
QComboBox* ColourList(int chosen) {
  auto* list = new QComboBox;
  list->setIconSize(QSize(40, 14));
  for (uint8_t colour : kMarkColours) {
    QPixmap pixmap(40, 14);
    // This dereferences ColourOf without a check, so every entry of kMarkColours is taken to have
    // an RGB value.
    const ColourRgb rgb = *ColourOf(colour);
    pixmap.fill(QColor(rgb.red, rgb.green, rgb.blue));
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 39, 13);
    painter.end();
    list->addItem(QIcon(pixmap), QString(), colour);
  }
  // When the stored colour is not in the list, findData gives -1 and the first colour is shown
  // instead.
  list->setCurrentIndex(std::max(0, list->findData(chosen)));
  return list;
}

}  // namespace

PlannerOptionsDialog::PlannerOptionsDialog(PlannerOptions& options, Host& host, QWidget* parent)
    : QDialog(parent), options_(options), host_(host) {
  setObjectName("DLG_OPCIJE_PLANER");
  setWindowTitle(tr("Planner Options"));
  const PlannerMarks marks = options_.ReadMarks();
  calendar_ = ColourList(marks.calendar);
  todo_ = ColourList(marks.todo);
  planner_ = ColourList(marks.planner);
  auto* form = new QFormLayout;
  form->addRow(tr("Calendar:"), calendar_);
  form->addRow(tr("To Do:"), todo_);
  form->addRow(tr("Planner:"), planner_);
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
  // Ok is wired to the Ok method rather than to accept, so a failed write can keep the dialog
  // open.
  connect(ok, &QPushButton::clicked, this, &PlannerOptionsDialog::Ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { host_.OpenHelp("tarvok.hlp", "Planner Options"); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

void PlannerOptionsDialog::Ok() {
  PlannerMarks marks{calendar_->currentData().toInt(), todo_->currentData().toInt(),
                     planner_->currentData().toInt()};
  if (!options_.WriteMarks(marks)) {
    // The dialog stays open after this message, so the user can try again or cancel.
    host_.Inform(kStrCreateDatabaseFailed);
    return;
  }
  accept();
}

}  // namespace tarvok
