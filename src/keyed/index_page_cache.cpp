#include "keyed/index_page_cache.h"

#include <algorithm>
#include <cstring>

namespace tarvok {

const uint8_t* IndexPageCache::Find(uint32_t page) const {
  if (capacity_ == 0 || page == 0) return nullptr;
  size_t slot = page % capacity_;
  if (slot >= tags_.size() || tags_[slot] != page) return nullptr;
  return bytes_.data() + slot * kIndexPageSize;
}

void IndexPageCache::Put(uint32_t page, const uint8_t* bytes) {
  if (capacity_ == 0 || page == 0) return;
  size_t slot = page % capacity_;
  if (slot >= tags_.size()) {
    // Grow by half again, so a file that grows page by page is not copied
    // at every new page.
    size_t size = std::min(capacity_, std::max(slot + 1, tags_.size() + tags_.size() / 2));
    tags_.resize(size, 0);
    bytes_.resize(size * kIndexPageSize);
  }
  tags_[slot] = page;
  std::memcpy(bytes_.data() + slot * kIndexPageSize, bytes, kIndexPageSize);
}

void IndexPageCache::Drop(uint32_t page) {
  if (capacity_ == 0) return;
  size_t slot = page % capacity_;
  if (slot < tags_.size() && tags_[slot] == page) tags_[slot] = 0;
}

}  // namespace tarvok
