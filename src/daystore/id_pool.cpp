/*
 * Keeps unique.fl, the pool of item ids, as i32 entries: a next-fresh counter at entry 0 and a
 * stack of released ids above it. Open reads the whole file, may rebuild it above the highest id
 * the stores hold, and keeps the stack height in count_. NewId, NewIds and ReleaseId each reopen
 * the file without sharing and move count_ only once the entries they touched are written.
 * CheckIdPool reads the file on its own and changes nothing.
 */
#include "daystore/id_pool.h"

#include <algorithm>
#include <cinttypes>
#include <unordered_set>

#include "common/coding.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "daystore/day_directory.h"

namespace tarvok {
namespace {

// The entries of a whole pool file; false when it cannot be read.
bool ReadEntries(FileSystem& fs, const std::string& path, std::vector<int32_t>* entries,
                 int64_t* size) {
  std::string bytes;
  if (!ReadWholeFile(fs, path, &bytes, Share::kNone)) return false;
  *size = static_cast<int64_t>(bytes.size());
  entries->clear();
  // A tail shorter than an entry is left out of entries but counted in *size: 10 bytes give 2
  // entries and a size of 10, which CheckIdPool then reports.
  for (size_t at = 0; at + kIdEntrySize <= bytes.size(); at += kIdEntrySize) {
    entries->push_back(DecodeInt32(reinterpret_cast<const uint8_t*>(bytes.data()) + at));
  }
  return true;
}

// The count of a pool: the entries less the trailing -1s, at least 1.
int64_t CountOf(const std::vector<int32_t>& entries) {
  // Entry 0 is never dropped: {10, 4, 7, -1, -1} gives 3, {-1} gives 1, and an empty file also
  // gives 1.
  int64_t count = static_cast<int64_t>(entries.size());
  while (count > 1 && entries[count - 1] == kNoId) --count;
  return count < 1 ? 1 : count;
}

bool ReadEntry(File& file, int64_t index, int32_t* value) {
  uint8_t bytes[kIdEntrySize];
  if (!file.ReadAt(index * kIdEntrySize, bytes, sizeof bytes)) return false;
  *value = DecodeInt32(bytes);
  return true;
}

bool WriteEntry(File& file, int64_t index, int32_t value) {
  uint8_t bytes[kIdEntrySize];
  EncodeInt32(bytes, value);
  return file.WriteAt(index * kIdEntrySize, bytes, sizeof bytes);
}

}  // namespace

int IdPool::Open(FileSystem& fs, const std::string& path, Host& host,
                 const HighestIdInUse& highest_in_use) {
  Close();
  const bool exists = fs.Exists(path);
  std::vector<int32_t> entries;
  int64_t size = 0;
  // Close ran first, so a failed read leaves the pool closed and every later call refused.
  if (exists && !ReadEntries(fs, path, &entries, &size)) {
    host.Inform(kStrIdPoolUnreadable);
    return -1;
  }
  int32_t next_fresh = 0;
  bool rebuild = !exists;
  if (highest_in_use) {
    std::optional<int32_t> highest = highest_in_use();
    if (!highest) {
      host.Inform(kStrIdPoolUnreadable);
      return -1;
    }
    // Stores without ids give -1, so a rebuilt pool then starts at 0.
    next_fresh = *highest + 1;
    // A zeroed, cut or missing pool restarts below ids in use.
    const bool damaged =
        exists && (!CheckIdPool(fs, path).empty() || entries.empty() || entries[0] < next_fresh);
    rebuild = !exists || damaged;
    // A missing file beside stores without ids is made silently; replacing an existing file, or
    // starting above 0, is reported.
    if (rebuild && (exists || *highest >= 0)) {
      host.Inform(kStrIdPoolRebuilt,
                  Format(std::string(String(kStrIdPoolRebuilt)).c_str(), next_fresh));
    }
  }
  if (rebuild) {
    uint8_t bytes[kIdEntrySize];
    EncodeInt32(bytes, next_fresh);
    if (!ReplaceWholeFile(fs, path, std::string(reinterpret_cast<char*>(bytes), sizeof bytes))) {
      host.Fatal(kMessageErrorCreatingDatabase);
    }
    entries = {next_fresh};
  }
  fs_ = &fs;
  path_ = path;
  count_ = CountOf(entries);
  return 1;
}

void IdPool::Close() {
  fs_ = nullptr;
  path_.clear();
  count_ = 0;
}

int32_t IdPool::NewId() {
  if (fs_ == nullptr) return kNoId;
  OpenResult opened =
      fs_->Open(path_, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
  // The file is opened afresh on every call and released when opened goes out of scope, so another
  // holder of it makes the call fail.
  if (opened.status != OpenStatus::kOk) return kNoId;
  File& file = *opened.file;
  int32_t next;
  if (!ReadEntry(file, 0, &next) || next < 0) return kNoId;
  if (count_ > 1) {
    // A released id must be one handed out before; anything else means the
    // file is damaged, and a damaged pool is left as it is for check to name.
    const int64_t top = count_ - 1;
    int32_t id;
    if (!ReadEntry(file, top, &id) || id < 0 || id >= next) return kNoId;
    // The entry is overwritten with -1 before count_ moves, so a failed write hands out nothing
    // and leaves count_ as it was.
    if (!WriteEntry(file, top, kNoId)) return kNoId;
    count_ = top;
    return id;
  }
  // At INT32_MAX, next + 1 would overflow, so the pool stops handing out fresh ids there.
  if (next == INT32_MAX || !WriteEntry(file, 0, next + 1)) return kNoId;
  return next;
}

int IdPool::NewIds(size_t count, std::vector<int32_t>* ids) {
  ids->clear();
  if (fs_ == nullptr) return -1;
  if (count == 0) return 1;
  OpenResult opened =
      fs_->Open(path_, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return -1;
  File& file = *opened.file;
  int32_t next;
  if (!ReadEntry(file, 0, &next) || next < 0) return -1;
  // Released ids first, from the top of the stack down, as NewId pops them.
  const int64_t popped = std::min<int64_t>(count_ - 1, static_cast<int64_t>(count));
  const int64_t bottom = count_ - popped;
  std::vector<uint8_t> entries(static_cast<size_t>(popped) * kIdEntrySize);
  if (popped > 0 &&
      !file.ReadAt(static_cast<uint64_t>(bottom) * kIdEntrySize, entries.data(), entries.size())) {
    return -1;
  }
  std::vector<int32_t> out;
  out.reserve(count);
  // Reading from the highest index down gives the same order as repeated NewId pops.
  for (int64_t i = popped - 1; i >= 0; --i) {
    const int32_t id = DecodeInt32(entries.data() + i * kIdEntrySize);
    if (id < 0 || id >= next) return -1;  // damaged: left for check to name
    out.push_back(id);
  }
  const int64_t fresh = static_cast<int64_t>(count) - popped;
  // The last fresh id handed out is next + fresh - 1, so next + fresh must still fit an i32.
  if (fresh > int64_t{INT32_MAX} - next) return -1;
  for (int64_t i = 0; i < fresh; ++i) out.push_back(static_cast<int32_t>(next + i));
  if (popped > 0) {
    std::vector<uint8_t> empty(entries.size());
    for (size_t at = 0; at < empty.size(); at += kIdEntrySize) EncodeInt32(&empty[at], kNoId);
    if (!file.WriteAt(static_cast<uint64_t>(bottom) * kIdEntrySize, empty.data(), empty.size()))
      return -1;
  }
  if (fresh > 0 && !WriteEntry(file, 0, static_cast<int32_t>(next + fresh))) {
    // Put the popped ids back, so that none is lost; should that fail too,
    // they are only never handed out again.
    if (popped > 0 &&
        file.WriteAt(static_cast<uint64_t>(bottom) * kIdEntrySize, entries.data(),
                     entries.size())) {
      // The popped ids are back in the file and count_ is unchanged, so nothing was handed out or
      // lost.
      return -1;
    }
    // The -1s could not be undone; count_ follows the file, so the next push lands on the first of
    // them.
    count_ = bottom;
    return -1;
  }
  count_ = bottom;
  *ids = std::move(out);
  return 1;
}

int IdPool::ReleaseId(int32_t id) {
  if (id < 0) return 1;
  if (fs_ == nullptr) return -1;
  OpenResult opened =
      fs_->Open(path_, Access::kReadWrite, Share::kNone, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return -1;
  const int64_t size = opened.file->Size();
  if (size < 0) return -1;
  // Entry count_ is just above the stack top: the write overwrites a -1 left by a pop, or appends
  // when the file ends there.
  if (!WriteEntry(*opened.file, count_, id)) {
    // A part of an entry appended on a full disk would make the pool's size
    // no multiple of 4: cut it off again.
    (void)opened.file->Truncate(static_cast<uint64_t>(size));
    return -1;
  }
  ++count_;
  return 1;
}

std::vector<std::string> CheckIdPool(FileSystem& fs, const std::string& path) {
  std::vector<std::string> problems;
  std::vector<int32_t> entries;
  int64_t size = 0;
  if (!ReadEntries(fs, path, &entries, &size)) return {Format("%s cannot be read", path.c_str())};
  if (size % kIdEntrySize != 0) {
    problems.push_back(
        Format("%s: its size %" PRId64 " is not a multiple of 4", path.c_str(), size));
  }
  if (entries.empty()) {
    problems.push_back(Format("%s holds no next id", path.c_str()));
    return problems;
  }
  const int32_t next = entries[0];
  if (next < 0) problems.push_back(Format("%s: the next id is %d", path.c_str(), next));
  std::unordered_set<int32_t> released;
  const int64_t count = CountOf(entries);
  // CountOf already dropped the trailing -1s, so any -1 found here lies between released ids.
  for (int64_t i = 1; i < count; ++i) {
    const int32_t id = entries[i];
    if (id == kNoId) {
      problems.push_back(
          Format("%s: entry %" PRId64 " inside the stack is empty", path.c_str(), i));
    } else if (id < 0 || (next >= 0 && id >= next)) {
      problems.push_back(
          Format("%s: entry %" PRId64 " holds id %d, never handed out", path.c_str(), i, id));
    } else if (!released.insert(id).second) {
      problems.push_back(
          Format("%s: id %d is released twice (entry %" PRId64 ")", path.c_str(), id, i));
    }
  }
  return problems;
}

}  // namespace tarvok
