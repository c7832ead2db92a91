#include "app/registered_modules.h"

#include "calendar/view/calendar_registration.h"
#include "notes/view/notes_registration.h"

namespace tarvok {

void RegisterModules(ViewRegistry& registry) {
  // Each module adds its registration here, one call each.
  RegisterCalendarModule(registry);
  RegisterNotesModule(registry);
}

}  // namespace tarvok
