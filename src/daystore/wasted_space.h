// The fragmentation measure of a workspace, compared at start-up with the
// user's compaction threshold.
#ifndef TARVOK_DAYSTORE_WASTED_SPACE_H_
#define TARVOK_DAYSTORE_WASTED_SPACE_H_

#include <cstdint>
#include <string>

#include "keyed/keyed_file_set.h"
#include "platform/file.h"

namespace tarvok {

// The size of one address record: each used entry of adress.emp stands for one.
inline constexpr int64_t kAddressRecordSize = kAddressFileRecordSize;

// The bytes lying unused: the sizes of every non-empty entry of organiz.emp
// (read in whole 2048-byte blocks), plus kAddressRecordSize for every 5-byte
// entry of adress.emp whose first byte is non-zero. -1 when either file cannot
// be opened for reading.
[[nodiscard]] int64_t WastedSpace(FileSystem& fs, const std::string& free_extent_path,
                                  const std::string& address_empty_list_path);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_WASTED_SPACE_H_
