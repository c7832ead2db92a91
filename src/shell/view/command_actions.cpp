/*
 * Keeps one QAction per command number in a map, made on first request and parented to the owner.
 * Triggering an action calls the send function with its number.
 */
#include "shell/view/command_actions.h"

#include <QAction>

#include "common/view/control_id.h"

namespace tarvok {

CommandActions::CommandActions(QObject* owner, std::function<void(int)> send)
    : owner_(owner), send_(std::move(send)) {}

QAction* CommandActions::Make(int command, const QString& text) {
  auto it = actions_.find(command);
  // A repeat call returns the stored action unchanged, its text included.
  if (it != actions_.end()) return it->second;
  auto* action = new QAction(text, owner_);
  action->setObjectName(CommandName(command));
  QObject::connect(action, &QAction::triggered, owner_, [this, command] { send_(command); });
  actions_[command] = action;
  return action;
}

QAction* CommandActions::Find(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

}  // namespace tarvok
