/*
 * Builders for dialog widgets that carry their control numbers as objectNames, so FindControl and
 * tests can reach them. Buttons never become default through focus, which leaves Enter to the one
 * marked default; ButtonRow right-aligns its buttons with a leading stretch.
 */
#include "common/view/dialog_parts.h"

#include "common/view/control_id.h"

namespace tarvok {

QPushButton* NumberedButton(const QString& text, int id, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  SetControlId(button, id);
  button->setAutoDefault(false);
  return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* button : buttons) row->addWidget(button);
  return row;
}

QLineEdit* NumberedEdit(int id, int max_length, bool password, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  SetControlId(edit, id);
  edit->setMaxLength(max_length);
  if (password) edit->setEchoMode(QLineEdit::Password);
  return edit;
}

}  // namespace tarvok
