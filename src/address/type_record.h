// TypeRecord: one address book type in adress.op, and its FieldSlots. The
// file holds exactly six TypeRecords, slot 0 first (1470 bytes).
//
// TypeRecord, 245 bytes, no padding:
//
//   OFFSET  SIZE  FIELD       CONTENT
//        0     4  slotState   signed little-endian: the slot's own index (0..5)
//                             when it holds a type, -1 when the slot is free
//        4     1  typeMark    1 "Friends" or a user's type, 2 "Business",
//                             0 never used, 255 the type was deleted
//        5    20  name        NUL-terminated
//   25+22i    22  FieldSlot i, i = 0..9
//
// FieldSlot, 22 bytes:
//
//   OFFSET  SIZE  FIELD       CONTENT
//        0     1  mark        1 for the fields a type is created with, else 255
//        1    20  name        NUL-terminated; empty = no field
//       21     1  size        25 first field, 20 second, 80 others; 0 never used
//
// A type's fields are the slots up to the first one with an empty name. The
// type value stored in an entry is the slot index + 1; 50 stands for "All".
//
// Embedded in stored files: do not change.
#ifndef TARVOK_ADDRESS_TYPE_RECORD_H_
#define TARVOK_ADDRESS_TYPE_RECORD_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvok {

inline constexpr int kTypeSlots = 6;
inline constexpr int kFieldSlots = 10;
inline constexpr size_t kTypeNameSize = 20;
inline constexpr size_t kFieldNameSize = 20;
inline constexpr int32_t kFreeTypeSlot = -1;
inline constexpr int kTypeValueAll = 50;

inline constexpr uint8_t kTypeMarkNeverUsed = 0;
inline constexpr uint8_t kTypeMarkUser = 1;  // also "Friends"
inline constexpr uint8_t kTypeMarkBusiness = 2;
inline constexpr uint8_t kTypeMarkDeleted = 255;
inline constexpr uint8_t kFieldMarkCreated = 1;
inline constexpr uint8_t kFieldMarkOther = 255;

struct FieldSlot {
  static constexpr size_t kMarkOffset = 0;
  static constexpr size_t kNameOffset = 1;
  static constexpr size_t kSizeOffset = 21;
  static constexpr size_t kEncodedSize = 22;
  static_assert(kNameOffset + kFieldNameSize == kSizeOffset);

  uint8_t mark = kFieldMarkOther;
  std::string name;
  uint8_t size = 0;

  void EncodeTo(uint8_t* dst) const;
  void DecodeFrom(const uint8_t* src);
};

struct TypeRecord {
  static constexpr size_t kSlotStateOffset = 0;
  static constexpr size_t kTypeMarkOffset = 4;
  static constexpr size_t kNameOffset = 5;
  static constexpr size_t kFieldsOffset = 25;
  static constexpr size_t kEncodedSize = 245;
  static_assert(kNameOffset + kTypeNameSize == kFieldsOffset);
  static_assert(kFieldsOffset + kFieldSlots * FieldSlot::kEncodedSize == kEncodedSize);

  int32_t slot_state = kFreeTypeSlot;
  uint8_t type_mark = kTypeMarkNeverUsed;
  std::string name;
  std::array<FieldSlot, kFieldSlots> fields;

  // The number of fields: the slots before the first empty name.
  int FieldCount() const;
  bool in_use() const { return slot_state != kFreeTypeSlot; }

  void EncodeTo(uint8_t* dst) const;
  void DecodeFrom(const uint8_t* src);
};

inline constexpr size_t kTypeRecordSize = TypeRecord::kEncodedSize;
inline constexpr size_t kTypeTableSize = kTypeSlots * kTypeRecordSize;
static_assert(kTypeTableSize == 1470);

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_TYPE_RECORD_H_
