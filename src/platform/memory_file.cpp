/*
 * Implements the in-memory File over a string it refers to but does not own. Reads copy only what
 * lies inside the string, and writes grow it, zero-filled, as needed.
 */
#include "platform/memory_file.h"

#include <algorithm>
#include <cstring>

namespace tarvok {

bool MemoryFile::ReadAt(uint64_t offset, void* buffer, size_t n) {
  // Any shorter count, including 0 for an offset past the end, makes the read fail.
  return ReadUpTo(offset, buffer, n) == static_cast<int64_t>(n);
}

int64_t MemoryFile::ReadUpTo(uint64_t offset, void* buffer, size_t n) {
  if (offset >= bytes_.size()) return 0;
  const size_t count = std::min<uint64_t>(n, bytes_.size() - offset);
  std::memcpy(buffer, bytes_.data() + offset, count);
  return static_cast<int64_t>(count);
}

bool MemoryFile::WriteAt(uint64_t offset, const void* buffer, size_t n) {
  // Writing 2 bytes at offset 10 into a 4-byte string grows it to 12 bytes, with zeros at 4 to 9.
  if (offset + n > bytes_.size()) bytes_.resize(offset + n, '\0');
  if (n > 0) std::memcpy(bytes_.data() + offset, buffer, n);
  return true;
}

bool MemoryFile::Truncate(uint64_t size) {
  bytes_.resize(size, '\0');
  return true;
}

}  // namespace tarvok
