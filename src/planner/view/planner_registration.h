// How the Planner plugs into the frame: its view (command 153) and the
// Planner options (command 111).
#ifndef TARVOK_PLANNER_VIEW_PLANNER_REGISTRATION_H_
#define TARVOK_PLANNER_VIEW_PLANNER_REGISTRATION_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void RegisterPlannerModule(ViewRegistry& registry);

// Command 111: the Planner options dialog over the user's planner.op. After
// OK every open view is asked to refresh (400), so the overview's marks take
// the new colours.
void OpenPlannerOptions(const ViewContext& context);

}  // namespace tarvok

#endif  // TARVOK_PLANNER_VIEW_PLANNER_REGISTRATION_H_
