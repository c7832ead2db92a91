// Moving the focus through a view's own cycle of controls (the commands
// "next control" and "previous control"), from the one that holds the focus
// in the view's window, past the controls that are disabled.
#ifndef TARVOK_COMMON_VIEW_FOCUS_CYCLE_H_
#define TARVOK_COMMON_VIEW_FOCUS_CYCLE_H_

#include <initializer_list>

class QWidget;

namespace tarvok {

// `direction` 1 moves forward, -1 back; nothing moves when every control is
// disabled.
void MoveFocusInCycle(std::initializer_list<QWidget*> cycle, int direction);

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_FOCUS_CYCLE_H_
