#include "address/address_entry.h"

#include "common/coding.h"

namespace tarvok {

// Writes each member at its fixed offset in the 933-byte stored form, using the shared int and
// text coders.
void AddressEntry::EncodeTo(uint8_t* dst) const {
  EncodeInt32(dst + kRecordNumberOffset, record_number);
  EncodeInt32(dst + kIdOffset, id);
  dst[kTypeOffset] = type;
  EncodeInt32(dst + kLinkCountOffset, link_count);
  EncodeText(dst + kPictureOffset, kPicturePathSize, picture);
  for (int i = 0; i < kFieldSlots; ++i) {
    // Field i starts at 133 + 80*i, so fields 0, 1 and 2 begin at 133, 213 and 293, where the text
    // indexes read their keys.
    EncodeText(dst + kFieldsOffset + i * kEntryFieldSize, kEntryFieldSize, fields[i]);
  }
}

// Every member is overwritten from src, so an entry that is reused keeps nothing from before.
void AddressEntry::DecodeFrom(const uint8_t* src) {
  record_number = DecodeInt32(src + kRecordNumberOffset);
  id = DecodeInt32(src + kIdOffset);
  type = src[kTypeOffset];
  link_count = DecodeInt32(src + kLinkCountOffset);
  picture = DecodeText(src + kPictureOffset, kPicturePathSize);
  for (int i = 0; i < kFieldSlots; ++i) {
    fields[i] = DecodeText(src + kFieldsOffset + i * kEntryFieldSize, kEntryFieldSize);
  }
}

}  // namespace tarvok
