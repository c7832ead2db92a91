// Messages in the frame: the commands 131 (send), 132 (saved messages) and
// 133 (options), and the new-message check started with the frame.
#ifndef TARVOK_MESSAGES_VIEW_MESSAGES_REGISTRATION_H_
#define TARVOK_MESSAGES_VIEW_MESSAGES_REGISTRATION_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void RegisterMessagesModule(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_VIEW_MESSAGES_REGISTRATION_H_
