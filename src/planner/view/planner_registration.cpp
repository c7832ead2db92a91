/*
 * Connects the Planner to the frame's registry. The view factory and the options command both look
 * up the workspace's PlannerModule, and both do nothing without it.
 */
#include "planner/view/planner_registration.h"

#include "planner/planner_module.h"
#include "planner/view/planner_options_dialog.h"
#include "planner/view/planner_view.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {

void OpenPlannerOptions(const ViewContext& context) {
  if (context.workspace == nullptr) return;
  PlannerModule* planner = context.workspace->Find<PlannerModule>();
  if (planner == nullptr) return;
  PlannerOptionsDialog dialog(planner->options(), context.host, context.window);
  // Only an accepted dialog triggers the refresh broadcast; cancelling leaves the views as they
  // are.
  if (dialog.exec() == QDialog::Accepted) context.frame.Broadcast(kCmdRefresh);
}

void RegisterPlannerModule(ViewRegistry& registry) {
  registry.RegisterView(kViewPlanner, [](const ViewContext& context) -> OrganizerView* {
    // Returning null when there is no workspace or PlannerModule keeps PlannerView's constructor
    // from dereferencing a missing module.
    if (context.workspace == nullptr || context.workspace->Find<PlannerModule>() == nullptr)
      return nullptr;
    return new PlannerView(context);
  });
  registry.RegisterCommand(kCmdPlannerOptions,
                           [](const ViewContext& context, int) { OpenPlannerOptions(context); });
}

}  // namespace tarvok
