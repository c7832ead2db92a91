/*
 * Binds a shortcut table's keys to one window through a pool of QShortcut objects that only grows.
 * Apply first adds shortcuts until the pool is as long as the table. It then gives each shortcut
 * within the table its key and records its command, and blanks and disables the rest. Each
 * shortcut's handler looks up its command by index when it fires, so rebinding needs no
 * reconnecting.
 */
#include "shell/view/shortcut_keys.h"

#include <QShortcut>
#include <QWidget>

namespace tarvok {

ShortcutKeys::ShortcutKeys(QWidget* window, std::function<void(int)> pressed)
    : window_(window), pressed_(std::move(pressed)) {}

void ShortcutKeys::Apply(const ShortcutTable& table) {
  while (shortcuts_.size() < table.size()) {
    auto* shortcut = new QShortcut(window_);
    shortcut->setContext(Qt::WindowShortcut);
    const size_t index = shortcuts_.size();
    QObject::connect(shortcut, &QShortcut::activated, window_, [this, index] {
      // The command is looked up when the key fires, not when the shortcut is connected; a
      // shortcut beyond the current table finds no command and does nothing.
      if (index < commands_.size()) pressed_(commands_[index]);
    });
    shortcuts_.push_back(shortcut);
  }
  commands_.clear();
  for (size_t i = 0; i < shortcuts_.size(); ++i) {
    if (i < table.size()) {
      shortcuts_[i]->setKey(QKeySequence(table[i].key));
      shortcuts_[i]->setEnabled(true);
      commands_.push_back(table[i].command);
    } else {
      // These are leftovers from a longer earlier table. With 12 shortcuts and a table of 10,
      // shortcuts 10 and 11 lose their keys and are disabled, and commands_ holds 10 entries.
      shortcuts_[i]->setKey(QKeySequence());
      shortcuts_[i]->setEnabled(false);
    }
  }
}

}  // namespace tarvok
