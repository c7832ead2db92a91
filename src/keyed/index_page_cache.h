// A write-through cache of index pages, direct-mapped: page p lives in slot
// p % capacity. The index file puts a page here only after the same bytes
// have reached the file (or were read from it), and drops a page whose write
// failed, so the cache never holds bytes the file does not.
//
// Slots are allocated as pages appear, so a small file costs little memory;
// the capacity bounds what a large one costs.
#ifndef TARVOK_KEYED_INDEX_PAGE_CACHE_H_
#define TARVOK_KEYED_INDEX_PAGE_CACHE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "keyed/index_layout.h"

namespace tarvok {

class IndexPageCache {
 public:
  // capacity 0 caches nothing.
  explicit IndexPageCache(size_t capacity) : capacity_(capacity) {}

  // The cached bytes of `page`, or nullptr.
  [[nodiscard]] const uint8_t* Find(uint32_t page) const;
  void Put(uint32_t page, const uint8_t* bytes);
  void Drop(uint32_t page);
  void Clear() {
    tags_.clear();
    bytes_.clear();
  }

 private:
  size_t capacity_;
  // The page held by each slot; 0 is none (page 0, the header, is never
  // cached). Kept apart from the bytes so a lookup touches little memory.
  std::vector<uint32_t> tags_;
  std::vector<uint8_t> bytes_;  // kIndexPageSize bytes a slot
};

}  // namespace tarvok

#endif  // TARVOK_KEYED_INDEX_PAGE_CACHE_H_
