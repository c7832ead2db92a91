// How the To Do list plugs into the frame: its view (command 151) and its
// options dialog (command 110).
#ifndef TARVOK_TODO_VIEW_TODO_REGISTRATION_H_
#define TARVOK_TODO_VIEW_TODO_REGISTRATION_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void OpenTodoOptions(const ViewContext& context);
void RegisterTodoModule(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_TODO_VIEW_TODO_REGISTRATION_H_
