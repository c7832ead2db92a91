/*
 * Walks every record number below the next free one, skips records the file reports as not live,
 * and keeps the largest id read. Any liveness or read failure gives nullopt.
 */
#include "keyed/highest_id.h"

#include <algorithm>
#include <vector>

#include "common/coding.h"

namespace tarvok {

std::optional<int32_t> HighestIdInKeyedFile(KeyedFile& file, uint32_t id_offset) {
  // The 4-byte id must fit inside one record.
  if (!file.is_open() || id_offset + 4 > file.record_size()) return std::nullopt;
  std::vector<uint8_t> record(file.record_size());
  int32_t highest = -1;
  for (int32_t number = 1; number < file.NextFreeRecordNumber(); ++number) {
    const int live = file.IsRecordLive(number);
    if (live < 0) return std::nullopt;
    if (live == 0) continue;
    if (file.ReadRecord(record.data(), number) != 0) return std::nullopt;
    highest = std::max(highest, DecodeInt32(record.data() + id_offset));
  }
  return highest;
}

}  // namespace tarvok
