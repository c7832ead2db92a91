// What the module tests share to build a workspace of their own: a user whose
// files lie in a folder itself, and one module added to a workspace that is
// not open yet.
#ifndef TARVOK_TESTING_WORKSPACE_TESTING_H_
#define TARVOK_TESTING_WORKSPACE_TESTING_H_

#include <memory>
#include <string>

#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

inline CurrentUser UserIn(const std::string& directory) {
  return CurrentUser{"Ann", directory, directory + "/orgusers.ini", directory};
}

template <class M>
M& AddModuleTo(Workspace& workspace) {
  auto module = std::make_unique<M>(workspace);
  M& added = *module;
  workspace.AddModule(std::move(module));
  return added;
}

}  // namespace tarvok

#endif  // TARVOK_TESTING_WORKSPACE_TESTING_H_
