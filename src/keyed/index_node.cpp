/*
 * Edits one node page in memory. Entries are fixed-size key-plus-pointer records after p0, so each
 * insertion or removal is a memmove of whole entries followed by a count update, and freed bytes
 * are zeroed to keep the layout's rule that everything after the last entry is zero.
 */
#include "keyed/index_node.h"

#include <cassert>
#include <cstring>

namespace tarvok {

IndexNode::IndexNode(uint32_t key_length)
    : key_length_(key_length),
      max_keys_(IndexMaxKeys(key_length)),
      entry_size_(key_length + 4),
      buffer_(kIndexPageSize + key_length + 4, 0) {}

void IndexNode::Clear() { std::memset(buffer_.data(), 0, buffer_.size()); }

void IndexNode::set_key(int i, const uint8_t* key) {
  std::memmove(buffer_.data() + EntryOffset(i), key, key_length_);
}

int IndexNode::FindPointer(uint32_t child) const {
  int n = count();
  for (int i = 0; i <= n; ++i) {
    if (pointer(i) == child) return i;
  }
  return -1;
}

void IndexNode::InsertEntry(int i, const uint8_t* key, uint32_t pointer) {
  int n = count();
  // n may equal max_keys, letting the node grow to max_keys + 1 entries before it is split.
  assert(i >= 1 && i <= n + 1 && n <= static_cast<int>(max_keys_));
  uint8_t* at = buffer_.data() + EntryOffset(i);
  std::memmove(at + entry_size_, at, static_cast<size_t>(n - i + 1) * entry_size_);
  std::memmove(at, key, key_length_);
  EncodeFixed32(at + key_length_, pointer);
  set_count(n + 1);
}

void IndexNode::RemoveEntry(int i) {
  int n = count();
  assert(i >= 1 && i <= n);
  uint8_t* at = buffer_.data() + EntryOffset(i);
  std::memmove(at, at + entry_size_, static_cast<size_t>(n - i) * entry_size_);
  // After the shift, entry n is a stale copy; clearing it keeps the trailing bytes zero.
  std::memset(buffer_.data() + EntryOffset(n), 0, entry_size_);
  set_count(n - 1);
}

void IndexNode::RemoveFront(int m) {
  int n = count();
  assert(m >= 0 && m <= n);
  uint8_t* first = buffer_.data() + EntryOffset(1);
  std::memmove(first, first + m * entry_size_, static_cast<size_t>(n - m) * entry_size_);
  std::memset(buffer_.data() + EntryOffset(n - m + 1), 0, static_cast<size_t>(m) * entry_size_);
  set_count(n - m);
}

void IndexNode::Truncate(int m) {
  int n = count();
  assert(m >= 0 && m <= n);
  std::memset(buffer_.data() + EntryOffset(m + 1), 0, static_cast<size_t>(n - m) * entry_size_);
  set_count(m);
}

void IndexNode::OpenFront(int m) {
  int n = count();
  // The result may use the buffer's extra entry, up to max_keys + 1.
  assert(m >= 0 && n + m <= static_cast<int>(max_keys_) + 1);
  uint8_t* first = buffer_.data() + EntryOffset(1);
  std::memmove(first + m * entry_size_, first, static_cast<size_t>(n) * entry_size_);
  set_count(n + m);
}

}  // namespace tarvok
