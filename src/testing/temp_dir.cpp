/*
 * Creates a uniquely named directory under the system temporary directory when constructed, and
 * removes it with everything in it when destroyed; a failed creation throws.
 */
#include "testing/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "platform/installation_root.h"

namespace tarvok {

TempDir::TempDir() {
  std::string pattern = TemporaryDirectory() + "/tarvok-test-XXXXXX";
  // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern holds the path of the
  // directory it created.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

}  // namespace tarvok
