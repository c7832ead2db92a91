// LinkRecord: one direction of a link in link.fl. Every link is stored twice,
// (A, B, project) and (B, A, project), so the records whose first element is
// X list the partners of X. 32 bytes, all fields 32-bit little-endian:
//
//   OFFSET  SIZE  FIELD
//        0     4  own RecordNumber (the number the record is stored under)
//        4     4  first element: item id           key of link.i1
//        8     4  first element: ItemKind
//       12     4  first element: location
//       16     4  second element: item id          key of link.i2
//       20     4  second element: ItemKind
//       24     4  second element: location
//       28     4  link project id
//
// The RecordNumber at 0 is the key of link.i3.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_LINKS_LINK_RECORD_H_
#define TARVOK_LINKS_LINK_RECORD_H_

#include <cstddef>
#include <cstdint>

#include "links/links_layout.h"

namespace tarvok {

// The module of an item, named by its view's command number.
inline constexpr int kItemNote = 130;
inline constexpr int kItemAppointment = 150;
inline constexpr int kItemTask = 151;
inline constexpr int kItemPlannerProject = 153;
inline constexpr int kItemAddress = 154;

// Whether `kind` names a module whose items can be linked (anniversaries
// cannot).
[[nodiscard]] bool IsLinkableKind(int kind);

// An item as a link names it. The id identifies the item for life; the
// location (a StoredRecord offset in organiz.fl, or a RecordNumber of
// adress.fl) only finds it quickly and follows the item when it moves.
struct ItemRef {
  int32_t kind = 0;
  int32_t id = -1;
  int32_t location = -1;
  friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

// The LinkCount that a linkable record holds while it takes part in no link.
inline constexpr int32_t kNoLink = -1;

struct LinkRecord {
  static constexpr size_t kRecordNumberOffset = 0;
  static constexpr size_t kFirstIdOffset = 4;
  static constexpr size_t kFirstKindOffset = 8;
  static constexpr size_t kFirstLocationOffset = 12;
  static constexpr size_t kSecondIdOffset = 16;
  static constexpr size_t kSecondKindOffset = 20;
  static constexpr size_t kSecondLocationOffset = 24;
  static constexpr size_t kProjectOffset = 28;
  static constexpr size_t kEncodedSize = 32;
  static_assert(kEncodedSize == kLinkFileRecordSize);

  int32_t record_number = 0;
  ItemRef first;
  ItemRef second;
  int32_t project = 0;

  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes
  [[nodiscard]] static LinkRecord DecodeFrom(const uint8_t* src);

  // The same link seen from the other side (record number unset).
  [[nodiscard]] LinkRecord Reversed() const { return {0, second, first, project}; }

  friend bool operator==(const LinkRecord&, const LinkRecord&) = default;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINK_RECORD_H_
