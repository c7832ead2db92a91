/*
 * Builds a ToggleButton with its id, tip and 32-pixel icon, and swaps between its two icons on
 * SetOn.
 */
#include "common/view/toggle_button.h"

#include "common/view/control_id.h"

namespace tarvok {

ToggleButton::ToggleButton(int id, const QString& off_icon, const QString& on_icon,
                           const QString& tip, QWidget* parent)
    : QToolButton(parent), off_(off_icon), on_icon_(on_icon) {
  SetControlId(this, id);
  setToolTip(tip);
  setIconSize(QSize(32, 32));
  setAutoRaise(true);
  setFocusPolicy(Qt::StrongFocus);
  // Starts with the off picture, matching on_ = false.
  setIcon(off_);
}

void ToggleButton::SetOn(bool on) {
  on_ = on;
  setIcon(on ? on_icon_ : off_);
}

}  // namespace tarvok
