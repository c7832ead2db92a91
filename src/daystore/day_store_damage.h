// The damage of organiz.fl that opening looks for: a chain head or a record
// that reaches past the end of the file, as a store cut short (a crash, a full
// disk, a copy that stopped early) leaves it. Appending to such a file would
// write new records into the extent the cut record still claims, so a store
// with this damage is opened for reading only until it is repaired.
#ifndef TARVOK_DAYSTORE_DAY_STORE_DAMAGE_H_
#define TARVOK_DAYSTORE_DAY_STORE_DAMAGE_H_

#include <optional>
#include <string>

#include <vector>

#include "daystore/day_directory.h"
#include "daystore/record_kind.h"

namespace tarvok {

// Walks every chain of every kind in `kinds` and names the first head or record
// that does not lie whole behind the directory and inside the file; nullopt
// when there is none. Nothing is written. Chains are walked at most as many
// steps as the file can hold records, so a cycle ends the walk (cycles and
// order are the check's business, not this one's).
[[nodiscard]] std::optional<std::string> FindCutTail(DayDirectory& directory,
                                                     const std::vector<const RecordKind*>& kinds);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_DAY_STORE_DAMAGE_H_
