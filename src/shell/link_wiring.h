// The links joined to the modules that own the items: one object that reads
// and counts every linkable kind for the LinksModule, and that the calendar,
// To Do, Planner, Address Book and Notes call when an item is deleted or its
// stored record moves. The module list installs it; the LinksModule owns it.
#ifndef TARVOK_SHELL_LINK_WIRING_H_
#define TARVOK_SHELL_LINK_WIRING_H_

#include "users/workspace.h"

namespace tarvok {

// Joins the workspace's linkable modules to its LinksModule (does nothing
// when the workspace has no LinksModule). Called once, after every module
// was added.
void WireLinks(Workspace& workspace);

}  // namespace tarvok

#endif  // TARVOK_SHELL_LINK_WIRING_H_
