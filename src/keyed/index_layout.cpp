/*
 * Converts the 32-byte index header to and from page 0 and tests whether a free page is cleared;
 * each field is a little-endian 32-bit value at its fixed offset.
 */
#include "keyed/index_layout.h"

#include "common/coding.h"

namespace tarvok {

IndexHeader IndexHeader::Empty(uint32_t key_length) {
  IndexHeader header;
  header.key_length = key_length;
  header.max_keys = IndexMaxKeys(key_length);
  // Page 0 is the header, so the first node page handed out is 1; root, free chain and leaf ends
  // stay 0 for an empty tree.
  header.next_page = 1;
  return header;
}

// Writes only the 32 header bytes; the rest of page 0 stays as the caller left it.
void IndexHeader::EncodeTo(uint8_t* dst) const {
  EncodeFixed32(dst + kRootOffset, root);
  EncodeFixed32(dst + kKeyLengthOffset, key_length);
  EncodeFixed32(dst + kMaxKeysOffset, max_keys);
  EncodeFixed32(dst + kFreePageOffset, free_page);
  EncodeFixed32(dst + kNextPageOffset, next_page);
  EncodeFixed32(dst + kOpenFlagOffset, open_flag);
  EncodeFixed32(dst + kFirstLeafOffset, first_leaf);
  EncodeFixed32(dst + kLastLeafOffset, last_leaf);
}

void IndexHeader::DecodeFrom(const uint8_t* src) {
  root = DecodeFixed32(src + kRootOffset);
  key_length = DecodeFixed32(src + kKeyLengthOffset);
  max_keys = DecodeFixed32(src + kMaxKeysOffset);
  free_page = DecodeFixed32(src + kFreePageOffset);
  next_page = DecodeFixed32(src + kNextPageOffset);
  open_flag = DecodeFixed32(src + kOpenFlagOffset);
  first_leaf = DecodeFixed32(src + kFirstLeafOffset);
  last_leaf = DecodeFixed32(src + kLastLeafOffset);
}

bool IsClearedFreePage(const uint8_t* page) {
  for (size_t i = 0; i < kIndexPageSize; ++i) {
    // Bytes 4..7 hold the free-chain link and may hold any value.
    bool link = i >= IndexNodeLayout::kParentOffset && i < IndexNodeLayout::kParentOffset + 4;
    if (!link && page[i] != 0) return false;
  }
  return true;
}

}  // namespace tarvok
