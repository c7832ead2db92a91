// The links' part of the frame: the Link Manager view (301), Tools / Link...
// (156) and the way of the other views into linking.
#ifndef TARVOK_LINKS_VIEW_LINKS_REGISTRATION_H_
#define TARVOK_LINKS_VIEW_LINKS_REGISTRATION_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void RegisterLinksModule(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_LINKS_REGISTRATION_H_
