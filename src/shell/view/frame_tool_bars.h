// The frame's two tool bars: the view selector (one button per view, in the
// view table's order) and the tool bar (Link, Search, Print, Copy, Paste,
// Phone and the help button).
#ifndef TARVOK_SHELL_VIEW_FRAME_TOOL_BARS_H_
#define TARVOK_SHELL_VIEW_FRAME_TOOL_BARS_H_

#include <functional>
#include <map>

class QAction;
class QMainWindow;
class QToolBar;
class QToolButton;

namespace tarvok {

class CommandActions;

// Adds the view selector ("view_selector") to `frame`: a checkable button
// "view_<kind>" per view that calls `open` with the view's open command.
// The buttons are not the View menu's entries: the current view's entry is
// greyed, while its button stays pressed and usable. *buttons gets them by
// view.
QToolBar* AddViewSelector(QMainWindow* frame, std::function<void(int)> open,
                          std::map<int, QToolButton*>* buttons);

// Adds the tool bar ("tool_bar") to `frame`: the actions of Link, Search,
// Print and Phone (made by the menus already), Copy and Paste (made here), and
// `help` last.
QToolBar* AddToolBar(QMainWindow* frame, CommandActions& actions, QAction* help);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_FRAME_TOOL_BARS_H_
