// Every module that plugs views, frame commands or tick work into the frame.
#ifndef TARVOK_APP_REGISTERED_MODULES_H_
#define TARVOK_APP_REGISTERED_MODULES_H_

#include "shell/view/view_registry.h"

namespace tarvok {

// Called once by main() before the start-up.
void RegisterModules(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_APP_REGISTERED_MODULES_H_
