/*
 * Converts a link project record to and from its fixed part: the id as a 32-bit integer, then the
 * name as fixed-size text.
 */
#include "links/link_project.h"

#include "common/coding.h"

namespace tarvok {

void LinkProjectRecord::EncodeTo(uint8_t* dst) const {
  EncodeInt32(dst + kIdOffset, id);
  EncodeText(dst + kNameOffset, kNameSize, name);
}

LinkProjectRecord LinkProjectRecord::DecodeFrom(const uint8_t* src) {
  return {DecodeInt32(src + kIdOffset), DecodeText(src + kNameOffset, kNameSize)};
}

}  // namespace tarvok
