/*
 * Finds the installation folder from TARVOK_ROOT or the executable's folder, finds the temporary
 * folder, and tells whether the running account owns a path.
 */
#include "platform/installation_root.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace tarvok {
namespace {

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string ExecutableDirectory() {
  char buffer[PATH_MAX];
  // readlink does not add a terminator, so n bounds the string; a result of 0 or less gives an
  // empty path.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  // An executable directly under "/" yields "/" rather than an empty string.
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

std::string InstallationRoot() {
  const char* root = std::getenv("TARVOK_ROOT");
  if (root != nullptr && *root != '\0') return WithoutTrailingSlash(root);
  return ExecutableDirectory();
}

bool OwnedByThisAccount(const std::string& path) {
  struct stat st;
  // The owner is compared with the effective user id.
  return ::stat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

std::string TemporaryDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  if (tmp != nullptr && *tmp != '\0') return WithoutTrailingSlash(tmp);
  return "/tmp";
}

}  // namespace tarvok
