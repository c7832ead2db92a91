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
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/host.h"
#include "platform/file.h"

namespace tarvok {

inline constexpr int32_t kNoId = -1;
inline constexpr size_t kIdEntrySize = 4;

// The highest id the stores of a workspace hold (the day store's records and
// the keyed files'), -1 when they hold none; nullopt when they cannot be read.
using HighestIdInUse = std::function<std::optional<int32_t>()>;

class IdPool {
 public:
  // Remembers the path and works out the count (the number of entries less
  // the trailing -1 entries, at least 1).
  //
  // A pool that could hand out an id already in use is rebuilt: when the
  // file is missing or damaged (CheckIdPool finds a problem, or its next id
  // is not above `highest_in_use`), and the stores hold ids, a new file
  // holding the single entry highest + 1 replaces it whole and message 8006
  // says so. A missing file beside stores without ids is created holding the
  // single entry 0. Without `highest_in_use` only a missing file is created.
  // A file that cannot be created is the fatal error 1110.
  //
  // Returns 1, or -1 (message 8007) when the existing file cannot be read or
  // the stores' ids cannot be learned: the pool then stays closed and hands
  // out no id.
  [[nodiscard]] int Open(FileSystem& fs, const std::string& path, Host& host,
                         const HighestIdInUse& highest_in_use = nullptr);
  void Close();
  [[nodiscard]] bool is_open() const { return fs_ != nullptr; }

  // A released id when there is one (popped, its entry overwritten with -1),
  // else the next fresh id (entry 0 counts up). kNoId, with nothing written,
  // when the file cannot be opened or read, or is damaged (a negative next id,
  // a released id never handed out).
  [[nodiscard]] int32_t NewId();

  // `count` ids as that many NewId calls would hand them out (released ids
  // first, then fresh ones), with one open of the file and at most two writes:
  // the popped entries, then the next fresh id. 1 with the ids in *ids, or
  // -1 with none handed out (as NewId fails).
  [[nodiscard]] int NewIds(size_t count, std::vector<int32_t>* ids);

  // Pushes an id back for reuse; kNoId (and any negative value) does nothing
  // and returns 1. -1 when the id could not be written (it is then simply not
  // reused).
  [[nodiscard]] int ReleaseId(int32_t id);
  // ReleaseId for callers that go on either way: an id that cannot be given
  // back is only never handed out again.
  void GiveBack(int32_t id) { (void)ReleaseId(id); }

  // Entries in use (1 + released ids waiting).
  [[nodiscard]] int64_t count() const { return count_; }

 private:
  FileSystem* fs_ = nullptr;
  std::string path_;
  int64_t count_ = 0;
};

// Problems found in unique.fl, one human-readable line each: a size that is
// not a multiple of 4, a negative next id, and released ids that are missing
// (-1 inside the stack), were never handed out, or appear twice.
[[nodiscard]] std::vector<std::string> CheckIdPool(FileSystem& fs, const std::string& path);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_ID_POOL_H_
