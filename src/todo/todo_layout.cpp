/*
 * Orders To Do keys within a chain by reading the id, priority byte and start date at their fixed
 * offsets.
 */
#include "todo/todo_layout.h"

#include "common/coding.h"
#include "dates/date.h"

namespace tarvok {

int CompareTodo(const uint8_t* existing_key, const uint8_t* fixed) {
  if (DecodeFixed32(existing_key) == DecodeFixed32(fixed)) return kSameItem;
  if (existing_key[4] != fixed[4]) return Ascending(existing_key[4], fixed[4]);
  auto start = [](const uint8_t* p) {
    // DayNumber folds year, month and day into one count, so starts compare correctly across month
    // and year ends.
    return DayNumber(DecodeInt32(p + 5), DecodeInt32(p + 9), DecodeInt32(p + 13));
  };
  return Ascending(start(existing_key), start(fixed));
}

}  // namespace tarvok
