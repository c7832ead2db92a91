// The highest item id a keyed file holds, for rebuilding an id pool that
// could otherwise hand out an id in use.
#ifndef TARVOK_KEYED_HIGHEST_ID_H_
#define TARVOK_KEYED_HIGHEST_ID_H_

#include <cstdint>
#include <optional>

#include "keyed/keyed_file.h"

namespace tarvok {

// Reads the little-endian i32 at `id_offset` of every live record of the
// open file, whatever index is selected: the highest, -1 when there is no
// live record, nullopt when a record cannot be read.
[[nodiscard]] std::optional<int32_t> HighestIdInKeyedFile(KeyedFile& file, uint32_t id_offset);

}  // namespace tarvok

#endif  // TARVOK_KEYED_HIGHEST_ID_H_
