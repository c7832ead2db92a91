/*
 * Fills the frame's view registry by calling the registration function of every module in turn:
 * calendar first, then the other modules, and the reminder view last. main() calls RegisterModules
 * once, before the organizer starts, so every view and command is known before the frame opens.
 */
#include "app/registered_modules.h"

#include "address/view/address_registration.h"
#include "anniversary/view/anniversary_registration.h"
#include "calendar/view/calendar_registration.h"
#include "links/view/links_registration.h"
#include "messages/view/messages_registration.h"
#include "notes/view/notes_registration.h"
#include "planner/view/planner_registration.h"
#include "programs/view/programs_registration.h"
#include "shell/view/reminder_view.h"
#include "todo/view/todo_registration.h"

namespace tarvok {

void RegisterModules(ViewRegistry& registry) {
  // Each module adds its registration here, one call each.
  RegisterCalendarModule(registry);
  RegisterAnniversaryModule(registry);
  RegisterNotesModule(registry);
  RegisterAddressModule(registry);
  RegisterPlannerModule(registry);
  RegisterTodoModule(registry);
  RegisterProgramsModule(registry);
  RegisterLinksModule(registry);
  RegisterMessagesModule(registry);
  RegisterReminderView(registry);
}

}  // namespace tarvok
