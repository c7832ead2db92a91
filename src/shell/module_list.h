// The module list: every module of the organizer, in the order in which they
// take their part of each step of the data opening and closing. A new module
// adds one line here (and one in the view registry and in the verb table).
#ifndef TARVOK_SHELL_MODULE_LIST_H_
#define TARVOK_SHELL_MODULE_LIST_H_

#include "users/workspace.h"

namespace tarvok {

// Adds every module to a workspace that is not open yet.
void AddModules(Workspace& workspace);

}  // namespace tarvok

#endif  // TARVOK_SHELL_MODULE_LIST_H_
