// The keys of the shortcut table in force, as shortcuts of one window. A new
// table gives the existing shortcuts new keys instead of replacing them: the
// table changes while a view is being activated, possibly in the middle of
// the window showing its children, so none of them may be deleted then.
#ifndef TARVOK_SHELL_VIEW_SHORTCUT_KEYS_H_
#define TARVOK_SHELL_VIEW_SHORTCUT_KEYS_H_

#include <functional>
#include <vector>

#include "shell/view/shortcut_table.h"

class QShortcut;
class QWidget;

namespace tarvok {

class ShortcutKeys {
 public:
  // `window` owns the shortcuts; `pressed` gets the command of a key.
  ShortcutKeys(QWidget* window, std::function<void(int)> pressed);

  // Puts `table` in force; keys of the previous table not in it do nothing.
  void Apply(const ShortcutTable& table);

 private:
  QWidget* window_;
  std::function<void(int)> pressed_;
  std::vector<QShortcut*> shortcuts_;
  std::vector<int> commands_;  // the command of each shortcut in force
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_SHORTCUT_KEYS_H_
