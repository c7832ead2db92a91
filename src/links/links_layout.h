// How links are kept: the keyed file link.fl with its three indexes, and the
// link projects in a chain hanging from the anchor day 1999-1-1.
//
//   link.fl   32-byte records
//   link.i1   4 bytes at 4
//   link.i2   4 bytes at 16
//   link.i3   4 bytes at 0
//
//   KIND          FIELD       SLOTS      K   F   EQUAL    ORDER
//   link project  anchorHead  1999-1-1   4  54   refused  i32 id at 0 ascending
//
// Embedded in stored files: do not change.
#ifndef TARVOK_LINKS_LINKS_LAYOUT_H_
#define TARVOK_LINKS_LINKS_LAYOUT_H_

#include <cstdint>
#include <string>

#include "daystore/record_kind.h"
#include "keyed/keyed_file.h"
#include "keyed/keyed_file_set.h"

namespace tarvok {

inline constexpr uint32_t kLinkFileRecordSize = 32;

const KeyedFileSet& LinkKeyedFileSet();
int OpenLinkKeyedFile(KeyedFile& file, const std::string& directory,
                      const KeyedFileOptions& options = KeyedFileOptions());

// i32 project id at 0: equal ids are the same project; else ascending.
int CompareLinkProject(const uint8_t* existing_key, const uint8_t* fixed);

inline constexpr RecordKind kLinkProjectKind{
    .name = "link project",
    .key_size = 4,
    .fixed_size = 54,
    .mode = InsertMode::kRefuseEqual,
    .field = SlotField::kAnchorHead,
    .slot_set = SlotSet::kLinkProjectAnchor,
    .compare = &CompareLinkProject,
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINKS_LAYOUT_H_
