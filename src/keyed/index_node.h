// IndexNode: one node page of an index file held in memory while it is being
// changed (layout in index_layout.h). The buffer has room for one entry more
// than a page holds, so a full node can take its overflowing entry before it
// is split or passes keys to a neighbour; such a node is never written.
//
// Entries are numbered 1..n; pointer(0) is p0.
#ifndef TARVOK_KEYED_INDEX_NODE_H_
#define TARVOK_KEYED_INDEX_NODE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/coding.h"
#include "keyed/index_layout.h"

namespace tarvok {

class IndexNode {
 public:
  explicit IndexNode(uint32_t key_length);

  // The page bytes (the first 512 bytes of the buffer).
  [[nodiscard]] uint8_t* page() { return buffer_.data(); }
  [[nodiscard]] const uint8_t* page() const { return buffer_.data(); }

  [[nodiscard]] uint32_t key_length() const { return key_length_; }
  [[nodiscard]] uint32_t max_keys() const { return max_keys_; }

  // All bytes zero.
  void Clear();

  [[nodiscard]] uint32_t kind() const { return Get(IndexNodeLayout::kKindOffset); }
  [[nodiscard]] bool is_leaf() const { return kind() == kIndexLeaf; }
  [[nodiscard]] uint32_t parent() const { return Get(IndexNodeLayout::kParentOffset); }
  [[nodiscard]] uint32_t left() const { return Get(IndexNodeLayout::kLeftOffset); }
  [[nodiscard]] uint32_t right() const { return Get(IndexNodeLayout::kRightOffset); }
  [[nodiscard]] int count() const { return static_cast<int>(Get(IndexNodeLayout::kCountOffset)); }

  void set_kind(uint32_t v) { Set(IndexNodeLayout::kKindOffset, v); }
  void set_parent(uint32_t v) { Set(IndexNodeLayout::kParentOffset, v); }
  void set_left(uint32_t v) { Set(IndexNodeLayout::kLeftOffset, v); }
  void set_right(uint32_t v) { Set(IndexNodeLayout::kRightOffset, v); }

  // Pointer i, 0 <= i <= count().
  [[nodiscard]] uint32_t pointer(int i) const { return Get(PointerOffset(i)); }
  void set_pointer(int i, uint32_t v) { Set(PointerOffset(i), v); }
  // Key i, 1 <= i <= count().
  [[nodiscard]] const uint8_t* key(int i) const { return buffer_.data() + EntryOffset(i); }
  void set_key(int i, const uint8_t* key);

  // The index of `child` among pointers 0..count(), or -1.
  [[nodiscard]] int FindPointer(uint32_t child) const;

  // Puts an entry at position i (1 <= i <= count() + 1), moving the entries
  // from i on one place right.
  void InsertEntry(int i, const uint8_t* key, uint32_t pointer);
  void AppendEntry(const uint8_t* key, uint32_t pointer) { InsertEntry(count() + 1, key, pointer); }
  // Removes entry i and clears the bytes it frees.
  void RemoveEntry(int i);
  // Removes entries 1..m, moving the rest to the front, and clears the bytes
  // they free.
  void RemoveFront(int m);
  // Keeps entries 1..m and clears the bytes of the rest.
  void Truncate(int m);
  // Makes room for m entries at the front (entries 1..m are left undefined).
  void OpenFront(int m);

 private:
  [[nodiscard]] size_t EntryOffset(int i) const {
    return IndexNodeLayout::kFirstEntryOffset + static_cast<size_t>(i - 1) * entry_size_;
  }
  [[nodiscard]] size_t PointerOffset(int i) const {
    return IndexNodeLayout::kP0Offset + static_cast<size_t>(i) * entry_size_;
  }
  [[nodiscard]] uint32_t Get(size_t offset) const { return DecodeFixed32(buffer_.data() + offset); }
  void Set(size_t offset, uint32_t v) { EncodeFixed32(buffer_.data() + offset, v); }
  void set_count(int n) { Set(IndexNodeLayout::kCountOffset, static_cast<uint32_t>(n)); }

  uint32_t key_length_;
  uint32_t max_keys_;
  size_t entry_size_;
  std::vector<uint8_t> buffer_;
};

}  // namespace tarvok

#endif  // TARVOK_KEYED_INDEX_NODE_H_
