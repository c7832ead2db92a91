// Little-endian encoding of the integers stored in Tarvok's files.
//
// Every stored record is encoded and decoded field by field through these
// helpers, at the offsets given by the record's layout header. Nothing casts a
// struct over file bytes, so the files read the same on any host.
#ifndef TARVOK_COMMON_CODING_H_
#define TARVOK_COMMON_CODING_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tarvok {

inline void EncodeFixed16(uint8_t* dst, uint16_t value) {
  dst[0] = static_cast<uint8_t>(value);
  dst[1] = static_cast<uint8_t>(value >> 8);
}

inline void EncodeFixed32(uint8_t* dst, uint32_t value) {
  dst[0] = static_cast<uint8_t>(value);
  dst[1] = static_cast<uint8_t>(value >> 8);
  dst[2] = static_cast<uint8_t>(value >> 16);
  dst[3] = static_cast<uint8_t>(value >> 24);
}

inline uint16_t DecodeFixed16(const uint8_t* src) {
  return static_cast<uint16_t>(src[0] | (src[1] << 8));
}

inline uint32_t DecodeFixed32(const uint8_t* src) {
  return static_cast<uint32_t>(src[0]) | (static_cast<uint32_t>(src[1]) << 8) |
         (static_cast<uint32_t>(src[2]) << 16) | (static_cast<uint32_t>(src[3]) << 24);
}

// Signed views of the same bytes: offsets and heads use -1 as "none".
inline void EncodeInt32(uint8_t* dst, int32_t value) {
  EncodeFixed32(dst, static_cast<uint32_t>(value));
}
inline int32_t DecodeInt32(const uint8_t* src) { return static_cast<int32_t>(DecodeFixed32(src)); }
inline void EncodeInt16(uint8_t* dst, int16_t value) {
  EncodeFixed16(dst, static_cast<uint16_t>(value));
}
inline int16_t DecodeInt16(const uint8_t* src) { return static_cast<int16_t>(DecodeFixed16(src)); }

// A fixed-width, NUL-terminated text field of `width` bytes. The text is cut
// to at most width - 1 bytes without splitting a UTF-8 character, and the rest
// of the field is zero-filled.
void EncodeText(uint8_t* dst, size_t width, std::string_view text);

// Reads a fixed-width text field up to its first NUL (or the whole width when
// it has none).
std::string DecodeText(const uint8_t* src, size_t width);

// The longest prefix of `text` of at most `max_bytes` bytes that does not end
// inside a UTF-8 character.
std::string_view Utf8Prefix(std::string_view text, size_t max_bytes);

}  // namespace tarvok

#endif  // TARVOK_COMMON_CODING_H_
