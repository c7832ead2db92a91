#include "platform/process_start.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace tarvok {

bool StartDetachedProcess(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  // An intermediate child starts the program and ends at once: the program
  // is then nobody's child here and is reaped by the system. The child's
  // exit status carries whether the start succeeded (the spawn reports a
  // failed exec itself).
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) _exit(127);
    (void)posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t program = 0;
    const int failed =
        posix_spawnp(&program, args.front(), nullptr, &attributes, args.data(), environ);
    _exit(failed == 0 ? 0 : 127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ProgramCanBeFound(const std::string& name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty entry stands for the working folder.
    const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace tarvok
