#include "programs/view/programs_registration.h"

#include <QCursor>
#include <QToolButton>

#include "common/view/control_id.h"
#include "programs/program_start.h"
#include "programs/view/tools_menu.h"
#include "programs/view/tools_options_dialog.h"
#include "shell/view/frame_commands.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

void ShowToolsOptions(const ViewContext& context) {
  const UserPrograms programs(context.workspace->settings().file());
  ToolsOptionsDialog dialog(programs, context.host, context.window);
  dialog.exec();
}

void ShowToolsMenu(const ViewContext& context) {
  const UserPrograms programs(context.workspace->settings().file());
  const std::vector<UserProgram> items = programs.List().value_or(std::vector<UserProgram>{});
  // Under the speed bar's Tools button, where the user pressed.
  QPoint where = QCursor::pos();
  if (auto* button = context.window->findChild<QToolButton*>(CommandName(kCmdTools)))
    where = button->mapToGlobal(QPoint(0, button->height()));
  Host& host = context.host;
  Workspace* workspace = context.workspace;
  QMenu* menu = BuildToolsMenu(
      items,
      [&host, workspace](int number) {
        SystemLauncher launcher;
        (void)StartUserProgram(UserPrograms(workspace->settings().file()), number, launcher, host);
      },
      [context] { ShowToolsOptions(context); }, context.window);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(where);
}

}  // namespace

void RegisterProgramsModule(ViewRegistry& registry) {
  registry.RegisterCommand(kCmdTools, [](const ViewContext& context, int) {
    if (context.workspace != nullptr) ShowToolsMenu(context);
  });
  registry.RegisterCommand(kCmdToolsOptions, [](const ViewContext& context, int) {
    if (context.workspace != nullptr) ShowToolsOptions(context);
  });
}

}  // namespace tarvok
