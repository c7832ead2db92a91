// The frame's menu bar, written as one table: each menu with its entries, the
// command number each entry sends, the key it shows and its icon. The menu
// bar is built from the table; the entries' enabled and checked states are
// the frame's to keep.
#ifndef TARVOK_SHELL_VIEW_FRAME_MENUS_H_
#define TARVOK_SHELL_VIEW_FRAME_MENUS_H_

#include <span>

class QMenuBar;

namespace tarvok {

class CommandActions;

struct MenuEntry {
  enum class Kind {
    kMenu,       // starts the next menu of the bar; `text` is its title
    kCommand,    // an entry sending `command`
    kView,       // an entry opening view `command`: checkable, with the view's icon
    kSeparator,  // a line between entries
  };
  Kind kind;
  int command = 0;
  const char* text = nullptr;
  const char* key = nullptr;   // shown after a tab only: the shortcut tables translate keys
  const char* icon = nullptr;  // a resource path, or null
};

// File, View, Tools, Options, Messages, Window and Help.
[[nodiscard]] std::span<const MenuEntry> FrameMenuTable();

// Adds the menus of `table` to `bar`, each entry through `actions`, so an
// entry and a tool-bar button of the same command share one action.
void BuildMenuBar(std::span<const MenuEntry> table, QMenuBar* bar, CommandActions& actions);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_FRAME_MENUS_H_
