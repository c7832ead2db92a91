/*
 * Fills a workspace that is not open yet with the organizer's modules, each built with a reference
 * to that workspace. It then joins the linkable modules to the links module.
 */
#include "shell/module_list.h"

#include <memory>

#include "address/address_module.h"
#include "anniversary/anniversary_module.h"
#include "calendar/calendar_module.h"
#include "links/links_module.h"
#include "messages/messages_module.h"
#include "notes/notes_module.h"
#include "planner/planner_module.h"
#include "programs/programs_module.h"
#include "shell/link_wiring.h"
#include "todo/todo_module.h"

namespace tarvok {

void AddModules(Workspace& workspace) {
  workspace.AddModule(std::make_unique<CalendarModule>(workspace));
  workspace.AddModule(std::make_unique<TodoModule>(workspace));
  workspace.AddModule(std::make_unique<AnniversaryModule>(workspace));
  workspace.AddModule(std::make_unique<PlannerModule>(workspace));
  workspace.AddModule(std::make_unique<LinksModule>(workspace));
  workspace.AddModule(std::make_unique<AddressModule>(workspace));
  workspace.AddModule(std::make_unique<NotesModule>(workspace));
  workspace.AddModule(std::make_unique<ProgramsModule>(workspace));
  workspace.AddModule(std::make_unique<MessagesModule>(workspace));
  // Runs after every AddModule, so the wiring finds every module already in the workspace; called
  // earlier, any module added after it would not be joined.
  WireLinks(workspace);
}

}  // namespace tarvok
