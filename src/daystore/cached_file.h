// CachedFile: organiz.fl behind a write-through page cache, so that walking a
// chain costs a memory copy per record instead of a system call.
//
// Pages of kCachePageSize bytes from `cached_from` on are kept, direct-mapped
// (page p lives in slot p % capacity); bytes before `cached_from` (the day
// directory, which DayDirectory keeps in memory itself) pass straight through.
// Every write reaches the file first and the cached pages after, so the bytes
// on disk are exactly those written without the cache. A write or truncation
// that fails empties the cache and asks the file for its size again: the
// cache never holds bytes the file does not have.
//
// The size is known without asking the file each time, which holds because
// organiz.fl has one writer: the workspace that holds it (a second copy of the
// program finds the user's data in use).
#ifndef TARVOK_DAYSTORE_CACHED_FILE_H_
#define TARVOK_DAYSTORE_CACHED_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file.h"

namespace tarvok {

inline constexpr size_t kCachePageSize = 16384;

class CachedFile final : public File {
 public:
  // capacity_pages 0 caches nothing (every call goes to `file`); any other
  // number is rounded up to a power of two.
  CachedFile(std::unique_ptr<File> file, uint64_t cached_from, size_t capacity_pages);

  bool ReadAt(uint64_t offset, void* buffer, size_t n) override;
  int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override;
  bool WriteAt(uint64_t offset, const void* buffer, size_t n) override;
  int64_t Size() override;
  bool Truncate(uint64_t size) override;
  bool Sync() override { return file_->Sync(); }
  bool IsAt(const std::string& path) override { return file_->IsAt(path); }

  // The `n` bytes at `offset` where they lie in the cache, valid until the
  // next call; nullptr when they are not all in one page (or not cached):
  // read them with ReadAt then. Saves a copy on the walks over chains.
  [[nodiscard]] const uint8_t* View(uint64_t offset, size_t n);

  // Pages held now, for tests and memory figures.
  [[nodiscard]] size_t cached_pages() const;

 private:
  // The cached bytes of page `page` (loaded when missing), or nullptr when
  // the page cannot be read.
  [[nodiscard]] const uint8_t* Page(uint64_t page);
  // Copies written bytes into the pages that are held.
  void Update(uint64_t offset, const uint8_t* bytes, size_t n);
  // Zeroes [from, to) in the pages that are held: the gap a write past the
  // end leaves reads as zeros.
  void Zero(uint64_t from, uint64_t to);
  // Forgets every page and learns the size again, after a failure.
  void Reset();
  [[nodiscard]] bool caching() const { return capacity_ > 0 && size_ >= 0; }
  [[nodiscard]] size_t SlotOf(uint64_t page) const {
    return static_cast<size_t>(page & (capacity_ - 1));
  }

  std::unique_ptr<File> file_;
  uint64_t base_;
  size_t capacity_;  // a power of two, or 0
  int64_t size_ = -1;  // the file's size; -1 when unknown (nothing is cached)
  // The page held by each slot plus one; 0 is none.
  std::vector<uint64_t> tags_;
  // kCachePageSize bytes a slot, each allocated when first used, so that a
  // growing cache never copies the pages it holds.
  std::vector<std::unique_ptr<uint8_t[]>> pages_;
};

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_CACHED_FILE_H_
