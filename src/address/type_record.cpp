/*
 * Converts TypeRecords and their FieldSlots to and from their fixed stored bytes at the offsets
 * the header names, and counts a type's fields. A record writes its own leading bytes, then has
 * each of its ten FieldSlots write itself at 25 + 22·i, so encoding and decoding touch the same
 * bytes in the same order.
 */
#include "address/type_record.h"

#include "common/coding.h"

namespace tarvok {

void FieldSlot::EncodeTo(uint8_t* dst) const {
  dst[kMarkOffset] = mark;
  EncodeText(dst + kNameOffset, kFieldNameSize, name);
  dst[kSizeOffset] = size;
}

void FieldSlot::DecodeFrom(const uint8_t* src) {
  mark = src[kMarkOffset];
  name = DecodeText(src + kNameOffset, kFieldNameSize);
  size = src[kSizeOffset];
}

// A gap hides every later name: with names in slots 0, 1 and 3, the count is 2.
int TypeRecord::FieldCount() const {
  int count = 0;
  while (count < kFieldSlots && !fields[count].name.empty()) ++count;
  return count;
}

void TypeRecord::EncodeTo(uint8_t* dst) const {
  EncodeInt32(dst + kSlotStateOffset, slot_state);
  dst[kTypeMarkOffset] = type_mark;
  EncodeText(dst + kNameOffset, kTypeNameSize, name);
  for (int i = 0; i < kFieldSlots; ++i) {
    fields[i].EncodeTo(dst + kFieldsOffset + i * FieldSlot::kEncodedSize);
  }
}

void TypeRecord::DecodeFrom(const uint8_t* src) {
  slot_state = DecodeInt32(src + kSlotStateOffset);
  type_mark = src[kTypeMarkOffset];
  name = DecodeText(src + kNameOffset, kTypeNameSize);
  for (int i = 0; i < kFieldSlots; ++i) {
    fields[i].DecodeFrom(src + kFieldsOffset + i * FieldSlot::kEncodedSize);
  }
}

}  // namespace tarvok
