// How anniversaries are kept: a chain per month hanging from the anchor day
// 1996-m-1, 16-byte fixed parts.
//
//   FIELD       SLOTS       K   F   EQUAL  ORDER
//   anchorHead  1996-m-1   12  16   kept   u32 id at 0 (the same id is the same item),
//                                          else by the DayNumber of (1996, u32 month
//                                          at 4, u32 day at 8); a tie goes after
//
// Embedded in stored files: do not change.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_LAYOUT_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_LAYOUT_H_

#include <cstdint>

#include "daystore/record_kind.h"

namespace tarvok {

int CompareAnniversary(const uint8_t* existing_key, const uint8_t* fixed);

inline constexpr RecordKind kAnniversaryKind{
    .name = "anniversary",
    .key_size = 12,
    .fixed_size = 16,
    .mode = InsertMode::kKeepEqual,
    .field = SlotField::kAnchorHead,
    .slot_set = SlotSet::kAnniversaryAnchors,
    .compare = &CompareAnniversary,
};

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_LAYOUT_H_
