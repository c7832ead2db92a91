/*
 * Wraps a File in a write-through cache of fixed-size pages for offsets from base_ on. Page p
 * lives in slot p & (capacity - 1), and the slot's tag holds p + 1. Reads are clipped to the
 * cached size_ and served from pages that Page loads on demand. Writes and truncations go to the
 * file first; then Update or Zero patches only the pages already held. Any failure calls Reset.
 */
#include "daystore/cached_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tarvok {

CachedFile::CachedFile(std::unique_ptr<File> file, uint64_t cached_from, size_t capacity_pages)
    : file_(std::move(file)),
      base_(cached_from),
      capacity_(capacity_pages == 0 ? 0 : std::bit_ceil(capacity_pages)) {
  // If the size cannot be learned, caching() stays false and every call passes through to the
  // file.
  if (capacity_ > 0) size_ = file_->Size();
}

const uint8_t* CachedFile::View(uint64_t offset, size_t n) {
  // Checking offset against size_ first lets n > size_ - offset stand in for offset + n > size_
  // without overflow.
  if (!caching() || offset < base_ || offset > static_cast<uint64_t>(size_) ||
      n > static_cast<uint64_t>(size_) - offset) {
    return nullptr;
  }
  // With base 1000 and offset 1000 + 16384 + 10, this is page 1 at byte 10, so at most 16374 bytes
  // fit.
  const size_t in_page = static_cast<size_t>((offset - base_) % kCachePageSize);
  if (n > kCachePageSize - in_page) return nullptr;
  const uint8_t* page = Page((offset - base_) / kCachePageSize);
  return page == nullptr ? nullptr : page + in_page;
}

size_t CachedFile::cached_pages() const {
  return static_cast<size_t>(std::count_if(tags_.begin(), tags_.end(), [](uint64_t t) {
    return t != 0;
  }));
}

const uint8_t* CachedFile::Page(uint64_t page) {
  const size_t slot = SlotOf(page);
  // The tag is page + 1, so 0 can mean an empty slot even for page 0.
  if (slot < tags_.size() && tags_[slot] == page + 1) return pages_[slot].get();
  // The vectors grow only up to the highest slot used, which is always below capacity_.
  if (slot >= tags_.size()) {
    tags_.resize(slot + 1, 0);
    pages_.resize(slot + 1);
  }
  // The tag is cleared before reading, so a failed load leaves the slot empty rather than keeping
  // a page it no longer holds.
  tags_[slot] = 0;
  // An evicted slot reuses its buffer. Bytes past wanted stay unset, but reads are clipped to
  // size_ and never reach them.
  if (pages_[slot] == nullptr) pages_[slot] = std::make_unique_for_overwrite<uint8_t[]>(kCachePageSize);
  uint8_t* bytes = pages_[slot].get();
  const uint64_t start = base_ + page * kCachePageSize;
  // This counts the bytes of the page below size_. With size_ = base + 3 * 16384 + 123, page 3
  // wants 123 bytes.
  const int64_t wanted =
      std::min<int64_t>(kCachePageSize, std::max<int64_t>(size_ - static_cast<int64_t>(start), 0));
  if (file_->ReadUpTo(start, bytes, kCachePageSize) < wanted) return nullptr;
  tags_[slot] = page + 1;
  return bytes;
}

int64_t CachedFile::ReadUpTo(uint64_t offset, void* buffer, size_t n) {
  if (!caching() || offset < base_) return file_->ReadUpTo(offset, buffer, n);
  if (offset >= static_cast<uint64_t>(size_)) return 0;
  n = static_cast<size_t>(std::min<uint64_t>(n, static_cast<uint64_t>(size_) - offset));
  uint8_t* out = static_cast<uint8_t*>(buffer);
  uint64_t at = offset - base_;
  size_t left = n;
  while (left > 0) {
    const uint8_t* page = Page(at / kCachePageSize);
    // If a page cannot be loaded the read returns -1, even when some bytes were already copied.
    if (page == nullptr) return -1;
    const size_t in_page = static_cast<size_t>(at % kCachePageSize);
    const size_t take = std::min(left, kCachePageSize - in_page);
    std::memcpy(out, page + in_page, take);
    out += take;
    at += take;
    left -= take;
  }
  return static_cast<int64_t>(n);
}

bool CachedFile::ReadAt(uint64_t offset, void* buffer, size_t n) {
  if (!caching() || offset < base_) return file_->ReadAt(offset, buffer, n);
  // All n bytes must lie below the known size.
  if (offset > static_cast<uint64_t>(size_) || n > static_cast<uint64_t>(size_) - offset)
    return false;
  return ReadUpTo(offset, buffer, n) == static_cast<int64_t>(n);
}

void CachedFile::Update(uint64_t offset, const uint8_t* bytes, size_t n) {
  // A write wholly before base_ touches no page.
  if (offset + n <= base_) return;
  if (offset < base_) {
    bytes += base_ - offset;
    n -= static_cast<size_t>(base_ - offset);
    offset = base_;
  }
  uint64_t at = offset - base_;
  while (n > 0) {
    const uint64_t page = at / kCachePageSize;
    const size_t in_page = static_cast<size_t>(at % kCachePageSize);
    const size_t take = std::min(n, kCachePageSize - in_page);
    const size_t slot = SlotOf(page);
    // A page that is not held is skipped, because it will be loaded later from the file, which
    // already has these bytes.
    if (slot < tags_.size() && tags_[slot] == page + 1) {
      std::memcpy(pages_[slot].get() + in_page, bytes, take);
    }
    bytes += take;
    at += take;
    n -= take;
  }
}

void CachedFile::Zero(uint64_t from, uint64_t to) {
  for (from = std::max(from, base_); from < to;) {
    const uint64_t page = (from - base_) / kCachePageSize;
    const size_t in_page = static_cast<size_t>((from - base_) % kCachePageSize);
    const size_t take = static_cast<size_t>(std::min<uint64_t>(to - from, kCachePageSize - in_page));
    const size_t slot = SlotOf(page);
    if (slot < tags_.size() && tags_[slot] == page + 1) {
      std::memset(pages_[slot].get() + in_page, 0, take);
    }
    from += take;
  }
}

bool CachedFile::WriteAt(uint64_t offset, const void* buffer, size_t n) {
  if (capacity_ == 0) return file_->WriteAt(offset, buffer, n);
  // The file is written first, so the cache never holds bytes the file lacks.
  if (!file_->WriteAt(offset, buffer, n)) {
    // Part of it may have reached the file: read it all again when asked.
    Reset();
    return false;
  }
  // With the size unknown no page is held, so there is nothing to patch.
  if (size_ < 0) return true;
  // A held page may still keep old bytes past the end. With size_ 2000 and a write at 2500, bytes
  // 2000 to 2499 are zeroed.
  if (offset > static_cast<uint64_t>(size_)) Zero(static_cast<uint64_t>(size_), offset);
  Update(offset, static_cast<const uint8_t*>(buffer), n);
  // A write only ever extends the size; it never shrinks it.
  size_ = std::max<int64_t>(size_, static_cast<int64_t>(offset + n));
  return true;
}

int64_t CachedFile::Size() {
  if (capacity_ == 0) return file_->Size();
  if (size_ < 0) size_ = file_->Size();
  return size_;
}

bool CachedFile::Truncate(uint64_t size) {
  if (capacity_ == 0) return file_->Truncate(size);
  if (!file_->Truncate(size)) {
    Reset();
    return false;
  }
  // Bytes past the end are never read from a page; a file made longer
  // reads as zeros there.
  if (size_ >= 0 && size > static_cast<uint64_t>(size_)) Zero(static_cast<uint64_t>(size_), size);
  if (size_ >= 0) size_ = static_cast<int64_t>(size);
  return true;
}

void CachedFile::Reset() {
  tags_.clear();
  pages_.clear();
  // If Size fails, size_ becomes -1, which turns caching off until Size succeeds again.
  size_ = file_->Size();
}

}  // namespace tarvok
