/*
 * Orders planner keys by the u32 item id at their start: equal ids are the same item, and a larger
 * added id sorts before the existing one, giving descending order.
 */
#include "planner/planner_layout.h"

#include "common/coding.h"

namespace tarvok {

int ComparePlanner(const uint8_t* existing_key, const uint8_t* fixed) {
  uint32_t existing = DecodeFixed32(existing_key);
  uint32_t added = DecodeFixed32(fixed);
  if (existing == added) return kSameItem;
  return added > existing ? kSortsBefore : kSortsAfter;
}

}  // namespace tarvok
