#include "common/coding.h"

namespace tarvok {

std::string_view Utf8Prefix(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = max_bytes;
  // Step back over continuation bytes (10xxxxxx) to the start of the character
  // that would be cut.
  while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void EncodeText(uint8_t* dst, size_t width, std::string_view text) {
  std::memset(dst, 0, width);
  if (width == 0) return;
  std::string_view kept = Utf8Prefix(text, width - 1);
  std::memcpy(dst, kept.data(), kept.size());
}

std::string DecodeText(const uint8_t* src, size_t width) {
  const void* nul = std::memchr(src, 0, width);
  size_t len = nul ? static_cast<const uint8_t*>(nul) - src : width;
  return std::string(reinterpret_cast<const char*>(src), len);
}

}  // namespace tarvok
