/*
 * Keeps a keyed file's stack of freed record numbers in memory and mirrors each change into the
 * file at once. Open reads the whole file and derives the stack height. Push and Pop change one
 * entry each through WriteEntry, which writes the file before updating the in-memory bytes.
 * IsRecordLive answers from a map of each number's first entry, which is rebuilt lazily after any
 * write that may have replaced such an entry.
 */
#include "keyed/empty_record_list.h"

#include <algorithm>

#include "common/coding.h"

namespace tarvok {

// A dot before the last slash belongs to a directory, so the ending is appended instead: /w.d/data
// gives /w.d/data.emp.
std::string EmptyRecordListName(const std::string& data_file_name) {
  size_t slash = data_file_name.find_last_of('/');
  size_t dot = data_file_name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return data_file_name + ".emp";
  }
  return data_file_name.substr(0, dot) + ".emp";
}

uint32_t EmptyEntryCount(const uint8_t* bytes, size_t size) {
  // The division drops a trailing partial entry, then consumed entries are peeled off the top:
  // {1,4},{1,9},{0,2},{0,8} counts 2.
  size_t count = size / kEmptyEntrySize;
  while (count > 0 &&
         bytes[(count - 1) * kEmptyEntrySize + kEmptyEntryFlagOffset] != kEmptyEntryLive) {
    --count;
  }
  return static_cast<uint32_t>(count);
}

bool EmptyListSaysLive(const uint8_t* bytes, size_t size, uint32_t n) {
  // Scans every whole entry, including those above the stack top.
  for (size_t at = 0; at + kEmptyEntrySize <= size; at += kEmptyEntrySize) {
    if (DecodeFixed32(bytes + at + kEmptyEntryNumberOffset) == n) {
      return bytes[at + kEmptyEntryFlagOffset] != kEmptyEntryLive;
    }
  }
  return true;
}

OpenStatus EmptyRecordList::Open(FileSystem& fs, const std::string& path, bool* created) {
  // Any previous file is released first, so a failed Open leaves the list closed.
  Close();
  *created = false;
  OpenResult opened = OpenWaiting(fs, path, Access::kReadWrite, Share::kNone,
                                  Disposition::kOpenOrCreate, kKeyedCloseWaitMilliseconds);
  if (opened.status != OpenStatus::kOk) return opened.status;
  *created = opened.created;
  int64_t size = opened.file->Size();
  if (size < 0) return OpenStatus::kError;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !opened.file->ReadAt(0, bytes.data(), bytes.size())) return OpenStatus::kError;
  file_ = std::move(opened.file);
  bytes_ = std::move(bytes);
  entry_count_ = EmptyEntryCount(bytes_.data(), bytes_.size());
  // The number map is built on the first IsRecordLive call, not here.
  first_entry_stale_ = true;
  return OpenStatus::kOk;
}

void EmptyRecordList::Close() {
  file_.reset();
  bytes_.clear();
  entry_count_ = 0;
  first_entry_.clear();
  first_entry_stale_ = true;
}

uint32_t EmptyRecordList::Top() const {
  if (entry_count_ == 0) return 0;
  return DecodeFixed32(bytes_.data() + (entry_count_ - 1) * kEmptyEntrySize +
                       kEmptyEntryNumberOffset);
}

bool EmptyRecordList::WriteEntry(uint32_t index, uint8_t flag, uint32_t number) {
  uint8_t entry[kEmptyEntrySize];
  entry[kEmptyEntryFlagOffset] = flag;
  EncodeFixed32(entry + kEmptyEntryNumberOffset, number);
  size_t at = static_cast<size_t>(index) * kEmptyEntrySize;
  if (file_ == nullptr) return false;
  if (!file_->WriteAt(at, entry, sizeof(entry))) {
    // Part of a new entry at the end (a full disk) would leave the list no
    // whole number of entries: cut it off again.
    if (at + kEmptyEntrySize > bytes_.size()) (void)file_->Truncate(bytes_.size());
    return false;
  }
  // The memory copy grows only after a successful write, so bytes_ stays the file's image.
  if (bytes_.size() < at + kEmptyEntrySize) bytes_.resize(at + kEmptyEntrySize);
  std::copy(entry, entry + kEmptyEntrySize, bytes_.begin() + static_cast<ptrdiff_t>(at));
  return true;
}

bool EmptyRecordList::Push(uint32_t number) {
  size_t at = static_cast<size_t>(entry_count_) * kEmptyEntrySize;
  // Reusing an entry that is already in the file may replace some number's first entry, so the map
  // has to be rebuilt. Appending past the end only adds a later entry, and emplace keeps any
  // existing first entry.
  bool overwrites = at + kEmptyEntrySize <= bytes_.size();
  if (!WriteEntry(entry_count_, kEmptyEntryLive, number)) return false;
  if (overwrites) {
    first_entry_stale_ = true;
  } else if (!first_entry_stale_) {
    first_entry_.emplace(number, entry_count_);
  }
  ++entry_count_;
  return true;
}

int EmptyRecordList::Pop(uint32_t* number) {
  if (entry_count_ == 0) return 0;
  uint32_t top = Top();
  // The entry keeps its number with flag 0, so the file does not shrink and the number map stays
  // valid.
  if (!WriteEntry(entry_count_ - 1, kEmptyEntryConsumed, top)) return -1;
  // The height is lowered only after the write succeeds, so a failed Pop changes nothing.
  --entry_count_;
  *number = top;
  return 1;
}

bool EmptyRecordList::IsRecordLive(uint32_t number) {
  if (first_entry_stale_) {
    first_entry_.clear();
    for (size_t at = 0; at + kEmptyEntrySize <= bytes_.size(); at += kEmptyEntrySize) {
      first_entry_.emplace(DecodeFixed32(bytes_.data() + at + kEmptyEntryNumberOffset),
                           static_cast<uint32_t>(at / kEmptyEntrySize));
    }
    first_entry_stale_ = false;
  }
  auto found = first_entry_.find(number);
  // A number with no entry has never been freed, so it counts as live.
  if (found == first_entry_.end()) return true;
  return bytes_[static_cast<size_t>(found->second) * kEmptyEntrySize + kEmptyEntryFlagOffset] !=
         kEmptyEntryLive;
}

}  // namespace tarvok
