/*
 * Walks the chain of one record kind in each of its slots through a ChainList and keeps the
 * largest id read, giving up as soon as any walk reports damage.
 */
#include "daystore/highest_id.h"

#include <algorithm>
#include <vector>

#include "common/coding.h"
#include "daystore/chain_list.h"

namespace tarvok {

std::optional<int32_t> HighestIdInChains(DayDirectory& directory, const RecordKind& kind,
                                         uint32_t id_offset) {
  // The i32 must fit inside the fixed part: with a fixed size of 8, offset 4 passes and offset 5
  // does not.
  if (directory.file() == nullptr || id_offset + 4 > kind.fixed_size) return std::nullopt;
  ChainList list(kind);
  list.Setup(*directory.file());
  std::vector<uint8_t> fixed(list.fixed_size());
  int32_t highest = -1;
  for (int slot : SlotsOf(kind)) {
    for (int r = list.ReadFirst(directory.Head(slot, kind.field), fixed.data(), nullptr, 0); r == 1;
         r = list.ReadNext(fixed.data(), nullptr, 0)) {
      highest = std::max(highest, DecodeInt32(fixed.data() + id_offset));
    }
    if (list.walk_hit_damage()) return std::nullopt;
  }
  return highest;
}

}  // namespace tarvok
