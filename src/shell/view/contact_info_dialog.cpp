/*
 * Builds the fixed-size Contact Information dialog: the application icon beside a wrapped text in
 * one row, and below it, on the right, an OK button that accepts the dialog.
 */
#include "shell/view/contact_info_dialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/view/control_id.h"

namespace tarvok {

ContactInfoDialog::ContactInfoDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("dlg_ContactInfo");
  setWindowTitle(tr("Contact Information"));
  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon(":/icons/app_icon.svg").pixmap(48, 48));
  auto* text =
      new QLabel(tr("<b>Tarvok 2.0</b><br>Your personal organizer.<br><br>"
                    "Questions and suggestions are welcome through the project's issue tracker."),
                 this);
  text->setWordWrap(true);
  // The fixed width makes the wrapped text break at 280 pixels instead of widening the dialog.
  text->setFixedWidth(280);
  auto* ok = new QPushButton(tr("OK"), this);
  // Numbers OK as 1, the same id as kIdOk.
  SetControlId(ok, 1);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(text);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // SetFixedSize fixes the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tarvok
