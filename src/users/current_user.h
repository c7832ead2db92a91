// Who is logged in, and where that user's files live. Set by the login and
// read by everything that opens a Workspace file.
#ifndef TARVOK_USERS_CURRENT_USER_H_
#define TARVOK_USERS_CURRENT_USER_H_

#include <string>

#include "common/host.h"
#include "platform/file.h"

namespace tarvok {

struct CurrentUser {
  std::string name;               // at most 8 bytes
  std::string directory;          // program directory + "/" + name: the Workspace
  std::string registry_path;      // program directory + "/orgusers.ini"
  std::string program_directory;  // the installation root, without a trailing "/"
};

// The state of a user `name` of the installation at `program_directory`.
[[nodiscard]] CurrentUser MakeCurrentUser(const std::string& program_directory,
                                          const std::string& name);

// The program directory: `root` without a trailing "/". When it is empty or is
// not a directory, the fatal error 1119 ends the run.
[[nodiscard]] std::string ProgramDirectory(const std::string& root, FileSystem& fs, Host& host);

}  // namespace tarvok

#endif  // TARVOK_USERS_CURRENT_USER_H_
