// How the Address Book plugs into the frame: its view (command 154) and the
// type editor (command 112).
#ifndef TARVOK_ADDRESS_VIEW_ADDRESS_REGISTRATION_H_
#define TARVOK_ADDRESS_VIEW_ADDRESS_REGISTRATION_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void RegisterAddressModule(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_VIEW_ADDRESS_REGISTRATION_H_
