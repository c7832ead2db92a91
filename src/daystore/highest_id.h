// The highest item id the day store holds, for rebuilding an id pool that
// could otherwise hand out an id in use (id_pool.h).
#ifndef TARVOK_DAYSTORE_HIGHEST_ID_H_
#define TARVOK_DAYSTORE_HIGHEST_ID_H_

#include <cstdint>
#include <optional>

#include "daystore/day_directory.h"
#include "daystore/record_kind.h"

namespace tarvok {

// Walks every chain of `kind` and reads the little-endian i32 at `id_offset`
// of each record's fixed part: the highest, -1 when the chains hold no
// record, nullopt when a chain ends at damage (the highest is then unknown).
[[nodiscard]] std::optional<int32_t> HighestIdInChains(DayDirectory& directory,
                                                       const RecordKind& kind, uint32_t id_offset);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_HIGHEST_ID_H_
