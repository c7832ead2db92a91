// A File held in memory: the bytes of a whole file put together before it is
// written in one step (ReplaceWholeFile), with the same code that edits the
// file in place.
#ifndef TARVOK_PLATFORM_MEMORY_FILE_H_
#define TARVOK_PLATFORM_MEMORY_FILE_H_

#include <string>

#include "platform/file.h"

namespace tarvok {

class MemoryFile final : public File {
 public:
  explicit MemoryFile(std::string* bytes) : bytes_(*bytes) {}

  bool ReadAt(uint64_t offset, void* buffer, size_t n) override;
  int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override;
  bool WriteAt(uint64_t offset, const void* buffer, size_t n) override;
  int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }
  bool Truncate(uint64_t size) override;
  bool Sync() override { return true; }
  // Not on disk: it is at no path.
  bool IsAt(const std::string&) override { return false; }

 private:
  std::string& bytes_;
};

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_MEMORY_FILE_H_
