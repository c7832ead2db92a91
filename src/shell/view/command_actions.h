// The frame's actions, one per command number: menu entries and tool-bar
// buttons of the same command share one action, so enabling or checking it
// shows everywhere. Each action is named "cmd_<n>" and sends its number when
// triggered.
#ifndef TARVOK_SHELL_VIEW_COMMAND_ACTIONS_H_
#define TARVOK_SHELL_VIEW_COMMAND_ACTIONS_H_

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAction;

namespace tarvok {

class CommandActions {
 public:
  // `owner` parents the actions; `send` runs a triggered command.
  CommandActions(QObject* owner, std::function<void(int)> send);

  // The action of `command`, made with `text` the first time; later calls
  // return the same action and leave its text alone.
  [[nodiscard]] QAction* Make(int command, const QString& text);
  // The action of `command`, or null.
  [[nodiscard]] QAction* Find(int command) const;
  // The action of `command`, which must exist.
  [[nodiscard]] QAction* at(int command) const { return actions_.at(command); }

 private:
  QObject* owner_;
  std::function<void(int)> send_;
  std::map<int, QAction*> actions_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_COMMAND_ACTIONS_H_
