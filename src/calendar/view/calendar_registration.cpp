/*
 * Connects the Calendar to the frame's view registry in three ways: a view factory, the options
 * command and an alarm tick hook. The view and the options dialog are both skipped when the
 * context has no workspace. The single AlarmTick lives in a shared pointer captured by the hook,
 * so its state carries from one tick to the next.
 */
#include "calendar/view/calendar_registration.h"

#include <memory>

#include "calendar/calendar_module.h"
#include "calendar/view/alarm_show_dialog.h"
#include "calendar/view/calendar_options_dialog.h"
#include "calendar/view/calendar_view.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {

void OpenCalendarOptions(const ViewContext& context) {
  if (context.workspace == nullptr) return;
  CalendarOptions& options = context.workspace->Find<CalendarModule>()->options();
  CalendarOptionsDialog dialog(options, context.host, context.window);
  // The dialog is modal and lives only for this call; a cancelled dialog broadcasts nothing.
  if (dialog.exec() == QDialog::Accepted) context.frame.Broadcast(kCmdRefresh);
}

void RegisterCalendarModule(ViewRegistry& registry) {
  registry.RegisterView(kViewCalendar, [](const ViewContext& context) -> OrganizerView* {
    if (context.workspace == nullptr) return nullptr;
    return new CalendarView(context);
  });
  registry.RegisterCommand(kCmdCalendarOptions,
                           [](const ViewContext& context, int) { OpenCalendarOptions(context); });
  // The lambda may be copied by the registry, but every copy shares the one AlarmTick.
  registry.AddTickHook([tick = std::make_shared<AlarmTick>()](const ViewContext& context) {
    tick->Run(context);
  });
}

}  // namespace tarvok
