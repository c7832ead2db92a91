#include "common/view/focus_cycle.h"

#include <QWidget>
#include <vector>

namespace tarvok {

void MoveFocusInCycle(std::initializer_list<QWidget*> cycle, int direction) {
  const std::vector<QWidget*> controls(cycle);
  if (controls.empty()) return;
  // The window's focus child: the one that has the focus while the window is
  // active, and will have it again when it becomes active.
  const QWidget* current = controls.front()->window()->focusWidget();
  int at = -1;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    if (controls[i] == current) at = i;
  }
  const int n = static_cast<int>(controls.size());
  for (int step = 1; step <= n; ++step) {
    QWidget* control = controls[((at + direction * step) % n + n) % n];
    if (control->isEnabled()) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace tarvok
