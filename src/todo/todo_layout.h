// How To Do activities are kept: a chain per day of an activity's span and
// one per first of month, 41-byte fixed parts, and the options file task.op.
//
//   KIND           FIELD          SLOTS                        K   F   EQUAL
//   To Do (day)    todoDayHead    every day of its span       17  41   kept
//   To Do (month)  todoMonthHead  1st of every month of span  17  41   kept
//
// Order: u32 item id at 0 (the same id is the same item), else by the
// priority byte at 4 ascending, then by the start date (u32 year at 5, month
// at 9, day at 13) ascending; a tie goes after.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_TODO_TODO_LAYOUT_H_
#define TARVOK_TODO_TODO_LAYOUT_H_

#include <cstdint>

#include "daystore/record_kind.h"
#include "users/option_file_layout.h"

namespace tarvok {

int CompareTodo(const uint8_t* existing_key, const uint8_t* fixed);

inline constexpr RecordKind kTodoDayKind{
    .name = "To Do (day)",
    .key_size = 17,
    .fixed_size = 41,
    .mode = InsertMode::kKeepEqual,
    .field = SlotField::kTodoDayHead,
    .slot_set = SlotSet::kEveryDay,
    .compare = &CompareTodo,
};
inline constexpr RecordKind kTodoMonthKind{
    .name = "To Do (month)",
    .key_size = 17,
    .fixed_size = 41,
    .mode = InsertMode::kKeepEqual,
    .field = SlotField::kTodoMonthHead,
    .slot_set = SlotSet::kFirstOfMonth,
    .compare = &CompareTodo,
};

// task.op: 3 option bytes (3, 11, 12), items of 200 bytes from string 300 on.
inline constexpr OptionFileKind kTodoOptions{"task.op", 3, 200, {3, 11, 12, 0}, 300};
static_assert(kTodoOptions.header_size <= kMaxOptionHeaderSize);

}  // namespace tarvok

#endif  // TARVOK_TODO_TODO_LAYOUT_H_
