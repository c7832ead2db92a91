// The fragmentation measure of a workspace, compared at start-up with the
// user's compaction threshold.
#ifndef TARVOK_DAYSTORE_WASTED_SPACE_H_
#define TARVOK_DAYSTORE_WASTED_SPACE_H_

#include <cstdint>
#include <string>

#include "platform/file.h"

namespace tarvok {

// The bytes lying unused: the sizes of every non-empty entry of organiz.emp
// (read in whole 2048-byte blocks), plus `address_record_size` (one record of
// adress.fl) for every 5-byte entry of adress.emp whose first byte is
// non-zero. -1 when either file cannot be opened for reading.
[[nodiscard]] int64_t WastedSpace(FileSystem& fs, const std::string& free_extent_path,
                                  const std::string& address_empty_list_path,
                                  int64_t address_record_size);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_WASTED_SPACE_H_
