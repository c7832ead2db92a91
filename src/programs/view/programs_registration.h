// The user's programs in the frame: the Tools button of the speed bar (170)
// and Options / Tools (114).
#ifndef TARVOK_PROGRAMS_VIEW_PROGRAMS_REGISTRATION_H_
#define TARVOK_PROGRAMS_VIEW_PROGRAMS_REGISTRATION_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void RegisterProgramsModule(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_PROGRAMS_VIEW_PROGRAMS_REGISTRATION_H_
