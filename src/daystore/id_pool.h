// IdPool: unique.fl, the source of the item ids unique within a workspace.
//
// An array of little-endian i32:
//
//   ENTRY          CONTENT
//   0              the next fresh id
//   1..count-1     a stack of released ids, the top at count - 1
//   count..        -1 (popped entries are overwritten with -1 in place; the
//                  file is never shortened)
//
// A new file holds the single entry 0, so the first id handed out is 0. The
// file is opened without sharing and closed again around each operation.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_DAYSTORE_ID_POOL_H_
#define TARVOK_DAYSTORE_ID_POOL_H_

#include <cstdint>
#include <string>
#include <vector>

#include "common/host.h"
#include "platform/file.h"

namespace tarvok {

inline constexpr int32_t kNoId = -1;
inline constexpr size_t kIdEntrySize = 4;

class IdPool {
 public:
  // Remembers the path and works out the count: a missing file is created
  // holding the single entry 0 (a failure is the fatal error 1110); else the
  // count is the number of entries less the trailing -1 entries, at least 1.
  // Returns 1.
  int Open(FileSystem& fs, const std::string& path, Host& host);
  void Close();
  bool is_open() const { return fs_ != nullptr; }

  // A released id when there is one (popped, its entry overwritten with -1),
  // else the next fresh id (entry 0 counts up). kNoId, with nothing written,
  // when the file cannot be opened or read, or is damaged (a negative next id,
  // a released id never handed out).
  int32_t NewId();

  // Pushes an id back for reuse; kNoId (and any negative value) does nothing,
  // as does a file that cannot be opened.
  void ReleaseId(int32_t id);

  // Entries in use (1 + released ids waiting).
  int64_t count() const { return count_; }

 private:
  FileSystem* fs_ = nullptr;
  std::string path_;
  int64_t count_ = 0;
};

// Problems found in unique.fl, one human-readable line each: a size that is
// not a multiple of 4, a negative next id, and released ids that are missing
// (-1 inside the stack), were never handed out, or appear twice.
std::vector<std::string> CheckIdPool(FileSystem& fs, const std::string& path);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_ID_POOL_H_
