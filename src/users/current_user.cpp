/*
 * Builds the logged-in user's paths: the Workspace directory and the registry file, both under the
 * program directory. It also checks that directory, and a failure there ends the run through the
 * host.
 */
#include "users/current_user.h"

#include "platform/file.h"
#include "common/string_ids.h"
#include "users/user_registry.h"

namespace tarvok {

CurrentUser MakeCurrentUser(const std::string& program_directory, const std::string& name) {
  CurrentUser user;
  user.name = name;
  user.program_directory = program_directory;
  user.directory = JoinPath(program_directory, name);
  user.registry_path = JoinPath(program_directory, kRegistryFileName);
  return user;
}

std::string ProgramDirectory(const std::string& root, FileSystem& fs, Host& host) {
  // Trailing slashes are cut but a lone "/" is kept, so "/opt/org//" gives "/opt/org".
  std::string directory = root;
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  if (directory.empty() || !fs.IsDirectory(directory)) host.Fatal(kStrRootDirectoryFailed);
  return directory;
}

}  // namespace tarvok
