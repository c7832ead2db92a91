#include "daystore/journaled_file.h"

#include <algorithm>

namespace tarvok {

bool JournaledFile::Begin() {
  const int64_t size = file_->Size();
  if (size < 0) return false;
  in_change_ = true;
  size_at_begin_ = static_cast<uint64_t>(size);
  saved_.clear();
  return true;
}

void JournaledFile::Forget() {
  in_change_ = false;
  saved_.clear();
  saved_.shrink_to_fit();
}

bool JournaledFile::Save(uint64_t offset, uint64_t n) {
  // Bytes behind the length at Begin were added by the change: the cut at
  // RollBack takes them back.
  if (!in_change_ || offset >= size_at_begin_) return true;
  const uint64_t end = std::min(offset + n, size_at_begin_);
  Saved saved{offset, std::vector<uint8_t>(static_cast<size_t>(end - offset))};
  if (!file_->ReadAt(offset, saved.bytes.data(), saved.bytes.size())) return false;
  saved_.push_back(std::move(saved));
  return true;
}

bool JournaledFile::WriteAt(uint64_t offset, const void* buffer, size_t n) {
  // A write whose old bytes cannot be kept is not made: the change could not
  // be taken back past it.
  if (!Save(offset, n)) return false;
  return file_->WriteAt(offset, buffer, n);
}

bool JournaledFile::Truncate(uint64_t size) {
  if (in_change_ && size < size_at_begin_ && !Save(size, size_at_begin_ - size)) return false;
  return file_->Truncate(size);
}

bool JournaledFile::RollBack() {
  if (!in_change_) return true;
  bool whole = true;
  // Newest first, so that a byte written twice ends with what it held first.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    whole &= file_->WriteAt(it->offset, it->bytes.data(), it->bytes.size());
  }
  const int64_t size = file_->Size();
  if (size < 0 || static_cast<uint64_t>(size) != size_at_begin_) {
    whole &= file_->Truncate(size_at_begin_);
  }
  Forget();
  return whole;
}

}  // namespace tarvok
