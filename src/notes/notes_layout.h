// How note texts are kept: a chain per folder hanging from the anchor day
// 1997-1-(f+1), 34-byte fixed parts.
//
//   FIELD       SLOTS          K   F   EQUAL    ORDER
//   anchorHead  1997-1-(f+1)  21  34   refused  title (bytes 0..20, NUL-terminated),
//                                               ASCII letters folded to one case
//
// Embedded in stored files: do not change.
#ifndef TARVOK_NOTES_NOTES_LAYOUT_H_
#define TARVOK_NOTES_NOTES_LAYOUT_H_

#include <cstdint>

#include "daystore/record_kind.h"

namespace tarvok {

int CompareNoteText(const uint8_t* existing_key, const uint8_t* fixed);

inline constexpr RecordKind kNoteTextKind{
    .name = "note text",
    .key_size = 21,
    .fixed_size = 34,
    .mode = InsertMode::kRefuseEqual,
    .field = SlotField::kAnchorHead,
    .slot_set = SlotSet::kNoteFolderAnchors,
    .compare = &CompareNoteText,
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTES_LAYOUT_H_
