/*
 * Builds the Tools popup: one action per program in the order given, each calling start with its
 * own number, then a separator and New/Edit Item calling edit. Showing the menu is left to the
 * caller.
 */
#include "programs/view/tools_menu.h"

#include "common/view/control_id.h"

namespace tarvok {

QMenu* BuildToolsMenu(const std::vector<UserProgram>& items, std::function<void(int)> start,
                      std::function<void()> edit, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName("tools_menu");
  for (const UserProgram& item : items) {
    // Stored names may be padded with blanks, so entries show them trimmed.
    QAction* action = menu->addAction(QString::fromStdString(item.name).trimmed());
    action->setObjectName(CommandName(item.number));
    action->setToolTip(QString::fromStdString(item.target));
    QObject::connect(action, &QAction::triggered, menu,
                     [start, number = item.number] { start(number); });
  }
  menu->addSeparator();
  QAction* new_edit = menu->addAction(QObject::tr("New/Edit Item"));
  new_edit->setObjectName(CommandName(kNewEditItem));
  QObject::connect(new_edit, &QAction::triggered, menu, [edit] { edit(); });
  return menu;
}

}  // namespace tarvok
