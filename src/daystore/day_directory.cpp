#include "daystore/day_directory.h"

#include <algorithm>
#include <new>

#include "common/coding.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "daystore/cached_file.h"
#include "daystore/day_store_damage.h"

namespace tarvok {

std::vector<uint8_t> EmptyDirectoryBytes() {
  std::vector<uint8_t> bytes(static_cast<size_t>(kDirectorySize));
  uint8_t empty[kDaySlotSize];
  DaySlot().EncodeTo(empty);
  for (size_t offset = 0; offset < bytes.size(); offset += kDaySlotSize) {
    std::copy(empty, empty + kDaySlotSize, bytes.begin() + offset);
  }
  return bytes;
}

DayDirectory::Status DayDirectory::TryOpen(FileSystem& fs, const std::string& path, Access access) {
  Close();
  std::vector<uint8_t> bytes;
  try {
    bytes.resize(static_cast<size_t>(kDirectorySize));
  } catch (const std::bad_alloc&) {
    return Status::kNoMemory;
  }
  if (access == Access::kReadWrite && fs.FileSize(path) <= 0) {
    // A new file (or an empty one, as an older creation cut short left it):
    // it gets the empty directory in one step, or stays as it was. Another
    // copy creating the same file at the same moment writes the same bytes.
    std::vector<uint8_t> empty = EmptyDirectoryBytes();
    if (!ReplaceWholeFile(fs, path, std::string(empty.begin(), empty.end()))) {
      return Status::kCannotOpen;
    }
  }
  OpenResult opened = fs.Open(path, access, Share::kReadWrite, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return Status::kCannotOpen;
  File& file = *opened.file;
  int64_t size = file.Size();
  if (size < 0) return Status::kCannotOpen;
  if (size < kDirectorySize) {
    return Status::kDamaged;
  } else if (!file.ReadAt(0, bytes.data(), bytes.size())) {
    return Status::kCannotOpen;
  }
  // Changes of many records are journaled above the cache, so that what a
  // rollback writes back passes through the cache too.
  file_ = std::make_unique<JournaledFile>(
      std::make_unique<CachedFile>(std::move(opened.file), kDirectorySize, cache_pages_));
  bytes_ = std::move(bytes);
  path_ = path;
  read_only_ = access == Access::kRead;
  return Status::kOk;
}

int DayDirectory::Open(FileSystem& fs, const std::string& path, Host& host,
                       const std::vector<const RecordKind*>& kinds) {
  switch (TryOpen(fs, path)) {
    case Status::kOk: {
      std::optional<std::string> damage = FindCutTail(*this, kinds);
      if (!damage) return 1;
      // Nothing may be appended behind a record that claims bytes the file
      // does not have: the store is read, not written, until it is repaired.
      if (TryOpen(fs, path, Access::kRead) != Status::kOk)
        host.Fatal(kMessageErrorCreatingDatabase);
      damage_ = *damage;
      host.Inform(kStrDayStoreDamaged,
                  Format(std::string(String(kStrDayStoreDamaged)).c_str(), damage_.c_str()));
      return 1;
    }
    case Status::kNoMemory:
      host.Fatal(kMessageNotEnoughMemory);
    case Status::kCannotOpen:
    case Status::kDamaged:
      break;
  }
  host.Fatal(kMessageErrorCreatingDatabase);
}

void DayDirectory::Close() {
  file_.reset();
  damage_.clear();
  read_only_ = false;
  bytes_.clear();
  bytes_.shrink_to_fit();
  path_.clear();
}

int DayDirectory::ReadSlot(int day_number, DaySlot* slot) const {
  if (day_number < 0 || day_number >= kDayCount || bytes_.empty()) return -1;
  *slot = DaySlot::DecodeFrom(bytes_.data() + static_cast<size_t>(day_number) * kDaySlotSize);
  return 1;
}

int32_t DayDirectory::Head(int day_number, SlotField field) const {
  if (day_number < 0 || day_number >= kDayCount || bytes_.empty()) return kNoRecord;
  return DecodeInt32(bytes_.data() + static_cast<size_t>(day_number) * kDaySlotSize +
                     DaySlot::HeadOffset(field));
}

int DayDirectory::WriteSlot(int day_number, const DaySlot& slot) {
  if (day_number < 0 || day_number >= kDayCount || file_ == nullptr) return -1;
  uint8_t encoded[kDaySlotSize];
  slot.EncodeTo(encoded);
  const size_t offset = static_cast<size_t>(day_number) * kDaySlotSize;
  if (!file_->WriteAt(offset, encoded, kDaySlotSize)) return -1;
  std::copy(encoded, encoded + kDaySlotSize, bytes_.begin() + offset);
  return 1;
}

int DayDirectory::WriteSlots(int first_day, const std::vector<DaySlot>& slots) {
  const int64_t count = static_cast<int64_t>(slots.size());
  if (first_day < 0 || count > kDayCount - first_day || file_ == nullptr) return -1;
  if (count == 0) return 1;
  std::vector<uint8_t> encoded(slots.size() * kDaySlotSize);
  for (size_t i = 0; i < slots.size(); ++i) slots[i].EncodeTo(encoded.data() + i * kDaySlotSize);
  const size_t offset = static_cast<size_t>(first_day) * kDaySlotSize;
  if (!file_->WriteAt(offset, encoded.data(), encoded.size())) return -1;
  std::copy(encoded.begin(), encoded.end(), bytes_.begin() + offset);
  return 1;
}

bool DayDirectory::BeginChange() { return file_ != nullptr && !read_only_ && file_->Begin(); }

void DayDirectory::CommitChange() {
  if (file_ != nullptr) file_->Forget();
}

bool DayDirectory::RollBackChange() {
  if (file_ == nullptr) return false;
  const bool whole = file_->RollBack();
  // The copy in memory follows the file, whatever the rollback achieved.
  return file_->ReadAt(0, bytes_.data(), bytes_.size()) && whole;
}

}  // namespace tarvok
