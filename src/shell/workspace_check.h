// Every consistency check of a user's data in one list, for the batch
// interface's check and the maintenance program: the stores checked closed
// and the id pool (before the opening would mend them), then the day store,
// then each module's own checks, in the order of the module list.
#ifndef TARVOK_SHELL_WORKSPACE_CHECK_H_
#define TARVOK_SHELL_WORKSPACE_CHECK_H_

#include <string>
#include <vector>

#include "users/workspace.h"

namespace tarvok {

// `workspace` has its modules and is not open; it is opened for the checks
// that need it and closed again. One line per problem; empty when all is
// well.
[[nodiscard]] std::vector<std::string> CheckWorkspace(Workspace& workspace);

}  // namespace tarvok

#endif  // TARVOK_SHELL_WORKSPACE_CHECK_H_
