#include "app/registered_modules.h"

#include "address/view/address_registration.h"
#include "calendar/view/calendar_registration.h"

namespace tarvok {

void RegisterModules(ViewRegistry& registry) {
  // Each module adds its registration here, one call each.
  RegisterCalendarModule(registry);
  RegisterAddressModule(registry);
}

}  // namespace tarvok
