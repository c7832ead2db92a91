// How the Calendar plugs into the frame: its view (command 150) and the
// Calendar options (command 109).
#ifndef TARVOK_CALENDAR_VIEW_CALENDAR_MODULE_H_
#define TARVOK_CALENDAR_VIEW_CALENDAR_MODULE_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void RegisterCalendarModule(ViewRegistry& registry);

// Command 109: the Calendar options dialog over the user's toremin.op. After
// OK every open view is asked to refresh (400), so the day page rebuilds its
// start-time list.
void OpenCalendarOptions(const ViewContext& context);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_CALENDAR_MODULE_H_
