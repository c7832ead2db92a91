// AddressEntry: one record of the address book's keyed file adress.fl.
//
// AddressEntry, 933 bytes, little-endian, no padding:
//
//   OFFSET      SIZE  FIELD        CONTENT
//        0         4  recordNumber the record's own RecordNumber, written after
//                                  the insertion
//        4         4  id           signed: the entry's unique id from the IdPool;
//                                  the key of index 1
//        8         1  type         the type value 1..6 (type slot + 1)
//        9         4  linkCount    signed: -1 when the entry takes part in no
//                                  link, else the number of its links
//       13       120  picture      path of the picture file, NUL-terminated;
//                                  empty = no picture
//   133+80i       80  field i      text of field i, i = 0..9, NUL-terminated;
//                                  fields past the type's count are all zero
//
// Fields 0, 1 and 2 are the keys of indexes 2, 3 and 4 (address_layout.h).
//
// Embedded in stored files: do not change.
#ifndef TARVOK_ADDRESS_ADDRESS_ENTRY_H_
#define TARVOK_ADDRESS_ADDRESS_ENTRY_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "address/address_layout.h"
#include "address/type_record.h"

namespace tarvok {

inline constexpr int kAddressItemKind = 154;  // links and the undo bin name entries so
inline constexpr int32_t kNoLinks = -1;
inline constexpr size_t kPicturePathSize = 120;
inline constexpr size_t kEntryFieldSize = 80;
// What a card's edit takes: the field less its terminator.
inline constexpr size_t kEntryFieldChars = kEntryFieldSize - 1;

struct AddressEntry {
  static constexpr size_t kRecordNumberOffset = 0;
  static constexpr size_t kIdOffset = 4;
  static constexpr size_t kTypeOffset = 8;
  static constexpr size_t kLinkCountOffset = 9;
  static constexpr size_t kPictureOffset = 13;
  static constexpr size_t kFieldsOffset = 133;
  static constexpr size_t kEncodedSize = 933;
  static_assert(kPictureOffset + kPicturePathSize == kFieldsOffset);
  static_assert(kFieldsOffset + kFieldSlots * kEntryFieldSize == kEncodedSize);
  static_assert(kEncodedSize == kAddressFileRecordSize);

  int32_t record_number = 0;
  int32_t id = -1;
  uint8_t type = 0;
  int32_t link_count = kNoLinks;
  std::string picture;
  std::array<std::string, kFieldSlots> fields;

  bool has_picture() const { return !picture.empty(); }
  bool linked() const { return link_count != kNoLinks; }

  void EncodeTo(uint8_t* dst) const;
  void DecodeFrom(const uint8_t* src);
};

using AddressRecordBytes = std::array<uint8_t, AddressEntry::kEncodedSize>;

inline AddressRecordBytes Encode(const AddressEntry& entry) {
  AddressRecordBytes bytes{};
  entry.EncodeTo(bytes.data());
  return bytes;
}

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_ADDRESS_ENTRY_H_
