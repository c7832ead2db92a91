// Per-view shortcut tables: keys that translate to command numbers while a
// view is the current one. The frame swaps the whole table when the current
// view changes (the Reminder has none: the table in force stays).
#ifndef TARVOK_SHELL_VIEW_SHORTCUT_TABLE_H_
#define TARVOK_SHELL_VIEW_SHORTCUT_TABLE_H_

#include <QKeyCombination>
#include <vector>

#include "shell/view/view_kind.h"

namespace tarvok {

struct Shortcut {
  QKeyCombination key;
  int command;
};

using ShortcutTable = std::vector<Shortcut>;

// The keys common to the tables: F1 161, F2 173, F3 171, Shift+F5 101,
// Tab/Shift+Tab 500/501, Ctrl+Up/Down 502/503, Ctrl+Left/Right 504/505,
// PageDown/PageUp 506/507. Views with plain_arrows take 502..505 on the plain
// arrow keys.
ShortcutTable CommonShortcuts(const ViewKind& kind);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_SHORTCUT_TABLE_H_
