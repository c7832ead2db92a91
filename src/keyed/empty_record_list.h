// EmptyRecordList: the stack of deleted RecordNumbers of a keyed file, kept
// for reuse in the file named like the data file with ".emp" for its ending.
//
// The file is a packed array of 5-byte entries with no header:
//
//   OFFSET  SIZE  FIELD   DESCRIPTION
//        0     1  flag    1 = the entry is live (the number is free), 0 = consumed
//        1     4  number  RecordNumber, unsigned little-endian, unaligned
//
// EntryCount, the height of the stack, is the file size / 5 at opening,
// lowered while the last counted entry's flag is not 1. Push writes {1, n}
// at entry EntryCount; Pop rewrites the top entry with flag 0. Entries above
// EntryCount stay in the file, which never shrinks.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_KEYED_EMPTY_RECORD_LIST_H_
#define TARVOK_KEYED_EMPTY_RECORD_LIST_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/file.h"

namespace tarvok {

// How long opening waits for files another copy is closing: a copy that
// ends its run releases them within moments, one that works on holds them.
inline constexpr int kKeyedCloseWaitMilliseconds = 1000;

inline constexpr size_t kEmptyEntrySize = 5;
inline constexpr size_t kEmptyEntryFlagOffset = 0;
inline constexpr size_t kEmptyEntryNumberOffset = 1;
inline constexpr uint8_t kEmptyEntryLive = 1;
inline constexpr uint8_t kEmptyEntryConsumed = 0;

// The EmptyRecordList's file name for a data file: everything from the last
// '.' of the name replaced by ".emp" (adress.fl: adress.emp).
[[nodiscard]] std::string EmptyRecordListName(const std::string& data_file_name);

// EntryCount of a list file's bytes, by the rule above.
[[nodiscard]] uint32_t EmptyEntryCount(const uint8_t* bytes, size_t size);

// Whether record n is live by the list's bytes: at the first entry holding n,
// live exactly when that entry's flag is not 1; live when no entry holds n.
[[nodiscard]] bool EmptyListSaysLive(const uint8_t* bytes, size_t size, uint32_t n);

class EmptyRecordList {
 public:
  EmptyRecordList() = default;
  EmptyRecordList(const EmptyRecordList&) = delete;
  EmptyRecordList& operator=(const EmptyRecordList&) = delete;

  // Opens the file read/write without sharing, creating an empty one when it
  // is missing (`created` tells). The whole list is kept in memory; every
  // change is written to the file at once.
  [[nodiscard]] OpenStatus Open(FileSystem& fs, const std::string& path, bool* created);
  void Close();
  [[nodiscard]] bool is_open() const { return file_ != nullptr; }

  [[nodiscard]] uint32_t entry_count() const { return entry_count_; }
  // The number the next Pop returns; 0 when the stack is empty.
  [[nodiscard]] uint32_t Top() const;
  // Pushes a freed number; false when it cannot be written.
  [[nodiscard]] bool Push(uint32_t number);
  // Pops the number freed last into `number`: 1 popped, 0 the stack is
  // empty, -1 the file cannot be written (nothing changes).
  [[nodiscard]] int Pop(uint32_t* number);
  [[nodiscard]] bool IsRecordLive(uint32_t number);

  // The file's bytes as they stand.
  [[nodiscard]] const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  [[nodiscard]] bool WriteEntry(uint32_t index, uint8_t flag, uint32_t number);

  std::unique_ptr<File> file_;
  std::vector<uint8_t> bytes_;
  uint32_t entry_count_ = 0;
  // The first entry of each number, rebuilt when a write may have changed it.
  std::unordered_map<uint32_t, uint32_t> first_entry_;
  bool first_entry_stale_ = true;
};

}  // namespace tarvok

#endif  // TARVOK_KEYED_EMPTY_RECORD_LIST_H_
