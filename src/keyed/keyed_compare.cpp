/*
 * Two key orders an index can use: signed integers decoded from the key's bytes, and text compared
 * with ASCII letters folded.
 */
#include "keyed/keyed_compare.h"

#include "common/coding.h"

namespace tarvok {

int CompareInt32(const uint8_t* a, const uint8_t* b, size_t /*length*/) {
  int32_t x = DecodeInt32(a);
  int32_t y = DecodeInt32(b);
  return (x < y) ? -1 : (x > y) ? 1 : 0;
}

namespace {

inline int FoldAscii(uint8_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

}  // namespace

int CompareTextNoCase(const uint8_t* a, const uint8_t* b, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    int x = FoldAscii(a[i]);
    int y = FoldAscii(b[i]);
    // Bytes enter as unsigned and are promoted to int, so 0xc3 sorts after 'z' (0x7a).
    if (x != y) return x - y;
    if (x == 0) return 0;
  }
  return 0;
}

}  // namespace tarvok
