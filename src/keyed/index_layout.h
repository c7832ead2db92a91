// The stored layout of an index file: a B-tree of fixed-width keys in
// 512-byte pages. Page 0 holds the header in its first 32 bytes (the rest of
// the page is zero); node page p (p >= 1) lies at byte offset 512 x p.
//
// Header, page 0, every field unsigned 32-bit little-endian:
//
//   OFFSET  SIZE  FIELD       DESCRIPTION
//        0     4  root        page of the root node; 0 = the index is empty
//        4     4  keyLength   key width in bytes
//        8     4  maxKeys     most keys in one node: 488 / (keyLength + 4)
//       12     4  freePage    first page of the chain of free pages; 0 = none
//       16     4  nextPage    next page never used so far; 1 in a new file
//       20     4  openFlag    1 while the file is open, 0 after a clean close
//       24     4  firstLeaf   leftmost leaf page; 0 when empty
//       28     4  lastLeaf    rightmost leaf page; 0 when empty
//
// Node, one page, every field unsigned 32-bit little-endian:
//
//   OFFSET  SIZE  FIELD       DESCRIPTION
//        0     4  kind        0 = leaf, 1 = inner node
//        4     4  parent      page of the parent, 0 for the root; in a page on
//                             the free chain: the next free page (0 = end)
//        8     4  left        previous node on the same level, 0 = none
//       12     4  right       next node on the same level, 0 = none
//       16     4  n           number of keys, at most maxKeys
//       20     4  p0          leftmost pointer
//       24     .  entries     n x (keyLength key bytes, 4-byte pointer p1..pn)
//
// The bytes after the last entry are zero; a page on the free chain is zero
// except for its link. In an inner node p0..pn are child pages: subtree
// p(i-1) holds the keys ordered before key i, subtree pi those after it. In a
// leaf pi (i >= 1) is the RecordNumber of key i. Every key is stored once,
// in a leaf or as a separator of an inner node; a separator's RecordNumber is
// held in p0 of the leftmost leaf of its right subtree (p0 of the leftmost
// leaf of the whole tree is 0). Nodes of one level are chained left to right
// through the neighbour fields.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_KEYED_INDEX_LAYOUT_H_
#define TARVOK_KEYED_INDEX_LAYOUT_H_

#include <cstddef>
#include <cstdint>

namespace tarvok {

inline constexpr size_t kIndexPageSize = 512;
inline constexpr size_t kIndexHeaderSize = 32;
// Room for the entries: the page less the five node fields and p0.
inline constexpr size_t kIndexEntrySpace = 488;

inline constexpr uint32_t kIndexLeaf = 0;
inline constexpr uint32_t kIndexInner = 1;

// Key widths this engine accepts. Every node must hold at least four keys,
// so that merging and redistributing never leave a node without keys.
inline constexpr uint32_t kMinIndexKeyLength = 1;
inline constexpr uint32_t kMaxIndexKeyLength = 118;

[[nodiscard]] constexpr uint32_t IndexMaxKeys(uint32_t key_length) {
  return static_cast<uint32_t>(kIndexEntrySpace / (key_length + 4));
}
static_assert(IndexMaxKeys(4) == 61);
static_assert(IndexMaxKeys(80) == 5);
static_assert(IndexMaxKeys(kMaxIndexKeyLength) == 4);

// No sound tree is deeper: every node but the root holds at least two keys.
inline constexpr int kIndexMaxDepth = 48;

struct IndexHeader {
  static constexpr size_t kRootOffset = 0;
  static constexpr size_t kKeyLengthOffset = 4;
  static constexpr size_t kMaxKeysOffset = 8;
  static constexpr size_t kFreePageOffset = 12;
  static constexpr size_t kNextPageOffset = 16;
  static constexpr size_t kOpenFlagOffset = 20;
  static constexpr size_t kFirstLeafOffset = 24;
  static constexpr size_t kLastLeafOffset = 28;
  static constexpr size_t kEncodedSize = 32;
  static_assert(kEncodedSize == kIndexHeaderSize);
  static_assert(kLastLeafOffset + 4 == kEncodedSize);

  uint32_t root = 0;
  uint32_t key_length = 0;
  uint32_t max_keys = 0;
  uint32_t free_page = 0;
  uint32_t next_page = 1;
  uint32_t open_flag = 0;
  uint32_t first_leaf = 0;
  uint32_t last_leaf = 0;

  // The header of a new, empty index.
  [[nodiscard]] static IndexHeader Empty(uint32_t key_length);

  void EncodeTo(uint8_t* dst) const;
  void DecodeFrom(const uint8_t* src);
};

// Offsets inside a node page.
struct IndexNodeLayout {
  static constexpr size_t kKindOffset = 0;
  static constexpr size_t kParentOffset = 4;  // the free-chain link in a free page
  static constexpr size_t kLeftOffset = 8;
  static constexpr size_t kRightOffset = 12;
  static constexpr size_t kCountOffset = 16;
  static constexpr size_t kP0Offset = 20;
  static constexpr size_t kFirstEntryOffset = 24;
  static_assert(kFirstEntryOffset + kIndexEntrySpace == kIndexPageSize);
};

// Whether a page on the free chain is zero except for its link.
[[nodiscard]] bool IsClearedFreePage(const uint8_t* page);

}  // namespace tarvok

#endif  // TARVOK_KEYED_INDEX_LAYOUT_H_
