// The Tools popup of the speed bar: one entry per user program in number
// order (choosing entry n starts program n), a separator and "New/Edit
// Item", which opens "Tools Options".
#ifndef TARVOK_PROGRAMS_VIEW_TOOLS_MENU_H_
#define TARVOK_PROGRAMS_VIEW_TOOLS_MENU_H_

#include <QMenu>
#include <functional>
#include <vector>

#include "programs/user_programs.h"

namespace tarvok {

inline constexpr int kNewEditItem = 114;  // as Options / Tools

// The menu for `items`: `start(n)` runs program n, `edit()` opens the
// options. Each entry's objectName is "cmd_<n>".
QMenu* BuildToolsMenu(const std::vector<UserProgram>& items, std::function<void(int)> start,
                      std::function<void()> edit, QWidget* parent);

}  // namespace tarvok

#endif  // TARVOK_PROGRAMS_VIEW_TOOLS_MENU_H_
