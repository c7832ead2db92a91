// The day directory of organiz.fl and the file that holds it.
//
// organiz.fl (little-endian throughout):
//
//   OFFSET               SIZE                 CONTENT
//   0                    29 * kDayCount       DayDirectory: DaySlot n at 29 * n
//   kDirectorySize       to the end           StoredRecords (see day_record.h)
//
// The whole directory is held in memory, identical to the file after every
// WriteSlot. The file stays open, with read and write sharing, from Open to
// Close; every ChainList of the workspace reads and writes records through
// file(), which keeps the records' pages in a write-through cache
// (cached_file.h).
#ifndef TARVOK_DAYSTORE_DAY_DIRECTORY_H_
#define TARVOK_DAYSTORE_DAY_DIRECTORY_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/host.h"
#include "dates/date.h"
#include "daystore/day_slot.h"
#include "daystore/journaled_file.h"
#include "daystore/record_kind.h"
#include "platform/file.h"

namespace tarvok {

// The size of the directory and the offset of the first record.
inline constexpr int64_t kDirectorySize = static_cast<int64_t>(kDaySlotSize) * kDayCount;

inline constexpr int kMessageErrorCreatingDatabase = 1110;  // "Error in creating a database."
inline constexpr int kMessageNotEnoughMemory = 1115;        // "Not enough memory."

class DayDirectory {
 public:
  enum class Status {
    kOk,
    kNoMemory,    // no room for the copy in memory
    kCannotOpen,  // the file can neither be opened nor created
    kDamaged,     // the file is shorter than the directory; nothing was written
  };

  // Record pages kept in the cache by default (at most 64 MB).
  static constexpr size_t kDefaultCachePages = 4096;

  // `cache_pages` 0 reads and writes every record straight in the file.
  explicit DayDirectory(size_t cache_pages = kDefaultCachePages) : cache_pages_(cache_pages) {}
  DayDirectory(const DayDirectory&) = delete;
  DayDirectory& operator=(const DayDirectory&) = delete;

  // Opens organiz.fl at `path` and reads the directory into memory. With
  // Access::kReadWrite a missing or empty file is created holding the empty
  // directory, written whole beside it and renamed into place, so a creation
  // that fails leaves no file (or the empty one) behind; with Access::kRead
  // (for checks) a missing file is kCannotOpen.
  [[nodiscard]] Status TryOpen(FileSystem& fs, const std::string& path,
                               Access access = Access::kReadWrite);

  // TryOpen for the workspace: a failure is the fatal error 1115 (no memory)
  // or 1110 (any other). Then the chains are walked for a cut tail
  // (day_store_damage.h) of every kind in `kinds` (the kinds the modules
  // keep): a damaged store is opened again for reading only, message 8004
  // names the damage, and damage() holds it. Returns 1.
  [[nodiscard]] int Open(FileSystem& fs, const std::string& path, Host& host,
                         const std::vector<const RecordKind*>& kinds = {});

  // What makes the store read-only, empty when it is sound.
  [[nodiscard]] const std::string& damage() const { return damage_; }
  // Whether the file is open for reading only: every write fails.
  [[nodiscard]] bool read_only() const { return read_only_; }

  // Closes the file and frees the copy. Lists set up on file() must be closed
  // first.
  void Close();

  [[nodiscard]] bool is_open() const { return file_ != nullptr; }

  // Copies slot `day_number`; -1 for a number outside 0..kDayCount-1 (or a
  // closed directory), else 1.
  [[nodiscard]] int ReadSlot(int day_number, DaySlot* slot) const;

  // The head field `field` of slot `day_number` alone (walks over every day
  // read no more); kNoRecord for a number outside the range or a closed
  // directory.
  [[nodiscard]] int32_t Head(int day_number, SlotField field) const;

  // Writes the 29 bytes of slot `day_number` to the file and, once written, to
  // memory; -1 for a number outside the range or a failed write (nothing
  // changes then), else 1.
  [[nodiscard]] int WriteSlot(int day_number, const DaySlot& slot);

  // Writes slots first_day, first_day + 1, ... as one write (the slots lie
  // side by side in the file) and, once written, to memory. 1, or -1 as
  // WriteSlot.
  [[nodiscard]] int WriteSlots(int first_day, const std::vector<DaySlot>& slots);

  // organiz.fl, shared by every list; null while closed.
  [[nodiscard]] File* file() { return file_.get(); }

  // A change of many records that stands or falls whole (day_store_change.h
  // holds one open for a scope). BeginChange is false when the file is closed
  // or its size cannot be learned; RollBackChange puts the file and the copy
  // in memory back as they were at BeginChange, false when that failed.
  [[nodiscard]] bool BeginChange();
  void CommitChange();
  [[nodiscard]] bool RollBackChange();
  [[nodiscard]] bool in_change() const { return file_ != nullptr && file_->in_change(); }
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  size_t cache_pages_;
  std::unique_ptr<JournaledFile> file_;
  std::vector<uint8_t> bytes_;  // kDirectorySize bytes while open
  std::string path_;
  std::string damage_;
  bool read_only_ = false;
};

// The directory of a new organiz.fl: every slot empty.
[[nodiscard]] std::vector<uint8_t> EmptyDirectoryBytes();

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_DAY_DIRECTORY_H_
