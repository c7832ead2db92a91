// The key orders of the keyed files.
//
// A compare function reads two keys of `length` bytes in place and returns a
// negative number, 0 or a positive number as `a` sorts before, equal to or
// after `b`. Which function an index uses is fixed by its file set; files
// written with one order must be read with the same one.
#ifndef TARVOK_KEYED_KEYED_COMPARE_H_
#define TARVOK_KEYED_KEYED_COMPARE_H_

#include <cstddef>
#include <cstdint>

namespace tarvok {

using KeyCompare = int (*)(const uint8_t* a, const uint8_t* b, size_t length);

// Both keys are signed 32-bit little-endian integers (the first four bytes);
// ascending numeric order.
[[nodiscard]] int CompareInt32(const uint8_t* a, const uint8_t* b, size_t length);

// Text without regard to the case of the letters A..Z: bytes compared left to
// right, at most `length` of them, after folding 'A'..'Z' to 'a'..'z'; the
// comparison stops at the first differing pair or after a pair in which
// either byte is 0. The result is the difference of the folded bytes as
// unsigned values, so a key that is a prefix of another sorts first.
[[nodiscard]] int CompareTextNoCase(const uint8_t* a, const uint8_t* b, size_t length);

}  // namespace tarvok

#endif  // TARVOK_KEYED_KEYED_COMPARE_H_
