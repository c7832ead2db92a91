/*
 * Builds the key bindings every view shares: F1, F2 and F3, Shift+F5 for refresh, Tab and
 * Shift+Tab to move between fields, and the arrow and page keys.
 */
#include "shell/view/shortcut_table.h"

#include "shell/view/frame_commands.h"

namespace tarvok {

ShortcutTable CommonShortcuts(const ViewKind& kind) {
  // Kinds that ask for plain arrows bind the bare arrow keys; all others bind Ctrl plus the arrow,
  // so bare arrows are not taken as shortcuts in those views.
  const Qt::KeyboardModifiers arrows = kind.plain_arrows ? Qt::NoModifier : Qt::ControlModifier;
  return {
      {QKeyCombination(Qt::Key_F1), kCmdHelp},
      {QKeyCombination(Qt::Key_F2), kCmdSearch},
      {QKeyCombination(Qt::Key_F3), kCmdPhone},
      {QKeyCombination(Qt::ShiftModifier, Qt::Key_F5), kCmdRefreshKey},
      {QKeyCombination(Qt::Key_Tab), kCmdNextField},
      // Shift+Tab arrives as Backtab.
      {QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab), kCmdPrevField},
      {QKeyCombination(arrows, Qt::Key_Up), kCmdUp},
      {QKeyCombination(arrows, Qt::Key_Down), kCmdDown},
      {QKeyCombination(arrows, Qt::Key_Left), kCmdLeft},
      {QKeyCombination(arrows, Qt::Key_Right), kCmdRight},
      {QKeyCombination(Qt::Key_PageDown), kCmdPageDown},
      {QKeyCombination(Qt::Key_PageUp), kCmdPageUp},
  };
}

}  // namespace tarvok
