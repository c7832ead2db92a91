/*
 * Wires the user's programs into the frame by registering two commands with the view registry. The
 * Tools command pops up a menu of the stored programs, and the Options/Tools command opens
 * ToolsOptionsDialog. Both handlers first check that the workspace has a ProgramsModule, and the
 * helpers below rely on that check having passed. Choosing a menu entry starts that program
 * through a SystemLauncher, and the menu's last entry opens the same options dialog.
 */
#include "programs/view/programs_registration.h"

#include <QCursor>
#include <QToolButton>

#include "common/view/control_id.h"
#include "programs/program_start.h"
#include "programs/programs_module.h"
#include "programs/view/tools_menu.h"
#include "programs/view/tools_options_dialog.h"
#include "shell/view/frame_commands.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

bool HasPrograms(const ViewContext& context) {
  return context.workspace != nullptr && context.workspace->Find<ProgramsModule>() != nullptr;
}

const UserPrograms& ProgramsOf(const ViewContext& context) {
  // Dereferences without checking, so callers must have passed HasPrograms first.
  return context.workspace->Find<ProgramsModule>()->programs();
}

void ShowToolsOptions(const ViewContext& context) {
  ToolsOptionsDialog dialog(ProgramsOf(context), context.host, context.window);
  dialog.exec();
}

void ShowToolsMenu(const ViewContext& context) {
  const UserPrograms& programs = ProgramsOf(context);
  const std::vector<UserProgram> items = programs.List().value_or(std::vector<UserProgram>{});
  // Under the speed bar's Tools button, where the user pressed.
  QPoint where = QCursor::pos();
  // When no button with that command name is found, the menu opens at the mouse position instead.
  if (auto* button = context.window->findChild<QToolButton*>(CommandName(kCmdTools)))
    where = button->mapToGlobal(QPoint(0, button->height()));
  Host& host = context.host;
  QMenu* menu = BuildToolsMenu(
      items,
      [&host, &programs](int number) {
        SystemLauncher launcher;
        // A program that does not start has been reported to the user.
        (void)StartUserProgram(programs, number, launcher, host);
      },
      [context] { ShowToolsOptions(context); }, context.window);
  // popup does not block, so the menu deletes itself when closed rather than being deleted here.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(where);
}

}  // namespace

void RegisterProgramsModule(ViewRegistry& registry) {
  registry.RegisterCommand(kCmdTools, [](const ViewContext& context, int) {
    if (HasPrograms(context)) ShowToolsMenu(context);
  });
  registry.RegisterCommand(kCmdToolsOptions, [](const ViewContext& context, int) {
    if (HasPrograms(context)) ShowToolsOptions(context);
  });
}

}  // namespace tarvok
