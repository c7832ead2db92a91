// How the Anniversaries plug into the frame: their view (command 152).
#ifndef TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_REGISTRATION_H_
#define TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_REGISTRATION_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void RegisterAnniversaryModule(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_REGISTRATION_H_
