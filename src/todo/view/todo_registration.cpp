/*
 * Hooks the To Do list into the frame's registry. It registers a factory for the view and a
 * command that opens the options dialog.
 */
#include "todo/view/todo_registration.h"

#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"
#include "todo/todo_module.h"
#include "todo/view/todo_dialogs.h"
#include "todo/view/todo_view.h"
#include "users/workspace.h"

namespace tarvok {

void OpenTodoOptions(const ViewContext& context) {
  // Without an open workspace there are no options to show.
  if (context.workspace == nullptr) return;
  TodoOptions& options = context.workspace->Find<TodoModule>()->options();
  TodoOptionsDialog dialog(options, context.host, context.window);
  // Only an accepted dialog has written the colours. It then makes every view refresh, so the bars
  // take the new colours.
  if (dialog.exec() == QDialog::Accepted) context.frame.Broadcast(kCmdRefresh);
}

void RegisterTodoModule(ViewRegistry& registry) {
  registry.RegisterView(kViewToDo, [](const ViewContext& context) -> OrganizerView* {
    // Without a workspace the factory makes no view and returns nullptr.
    if (context.workspace == nullptr) return nullptr;
    return new TodoView(context);
  });
  registry.RegisterCommand(kCmdToDoOptions,
                           [](const ViewContext& context, int) { OpenTodoOptions(context); });
}

}  // namespace tarvok
