// The anniversary chains of the day store, one per month, hanging from the
// anchorHead of 1996-m-1: the slot protocol around ChainList for
// anniversaries. An anniversary is named by its selfOffset, which is the
// offset its record is written at.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_STORE_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_STORE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anniversary/anniversary_record.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"

namespace tarvok {

// One anniversary as read from the store.
struct StoredAnniversary {
  int32_t offset = -1;  // of its StoredRecord in organiz.fl
  AnniversaryRecord record;
  std::string text;  // without the terminating zero

  friend bool operator==(const StoredAnniversary&, const StoredAnniversary&) = default;
};

class AnniversaryStore {
 public:
  // `list` is the workspace's anniversary list (set up on directory.file()).
  AnniversaryStore(DayDirectory& directory, ChainList& list);

  // Stores a new anniversary: its selfOffset is the offset the record will be
  // written at; it goes into its month's chain after those of the same day,
  // and the anchor slot is rewritten when the chain's first record changed.
  // 1 with the stored anniversary in *stored (when not null); -1 for an
  // invalid month or day, a damaged chain or a failed write (the chain is
  // then as it was).
  [[nodiscard]] int Insert(int month, int day, int category, std::string_view text,
                           StoredAnniversary* stored = nullptr);

  // Removes the anniversary named by record.self_offset from the chain of
  // record.month. 1, or -1 when it is not there or cannot be unlinked.
  [[nodiscard]] int Remove(const AnniversaryRecord& record);

  // The month's anniversaries in chain order (day by day, each day's in the
  // order they were entered), at most `limit`.
  std::vector<StoredAnniversary> ReadMonth(int month, size_t limit = SIZE_MAX);

  // The anniversary of `month` with that selfOffset.
  std::optional<StoredAnniversary> Find(int month, int32_t self_offset);

  // Writes a new category into the stored fixed part, in place. 1 or -1.
  [[nodiscard]] int RewriteCategory(const StoredAnniversary& anniversary, int category);

  DayDirectory& directory() { return directory_; }

 private:
  DayDirectory& directory_;
  ChainList& list_;
};

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_STORE_H_
