// How planner projects are kept: a chain per day of a project's span,
// 37-byte fixed parts, and the options file planner.op.
//
//   FIELD        SLOTS                  K   F   EQUAL  ORDER
//   plannerHead  every day of its span  4  37   kept   u32 at 0 descending
//
// Embedded in stored files: do not change.
#ifndef TARVOK_PLANNER_PLANNER_LAYOUT_H_
#define TARVOK_PLANNER_PLANNER_LAYOUT_H_

#include <cstdint>

#include "daystore/record_kind.h"
#include "users/option_file_layout.h"

namespace tarvok {

// u32 item id at 0: the same id is the same item; else descending.
int ComparePlanner(const uint8_t* existing_key, const uint8_t* fixed);

inline constexpr RecordKind kPlannerKind{
    .name = "planner",
    .key_size = 4,
    .fixed_size = 37,
    .mode = InsertMode::kKeepEqual,
    .field = SlotField::kPlannerHead,
    .slot_set = SlotSet::kEveryDay,
    .compare = &ComparePlanner,
};

// planner.op: 3 option bytes (3, 11, 12) and no items.
inline constexpr OptionFileKind kPlannerOptions{"planner.op", 3, 0, {3, 11, 12, 0}, 0};
static_assert(kPlannerOptions.header_size <= kMaxOptionHeaderSize);

}  // namespace tarvok

#endif  // TARVOK_PLANNER_PLANNER_LAYOUT_H_
