// Many new records, one each for the chains of many days, stored as one
// piece of work: what a recurring item needs, with a record on every day it
// falls on.
//
// The places are found first (nothing is written for a damaged chain or a
// refused duplicate); then the new records go behind the end of the file in
// large writes, each written once; then, for each chain, the one pointer that
// leads to its new record is turned: the record before it, or the day's slot,
// where slots of nearby days are written together so that each slot is
// written once. A failure on the way turns back the pointers and slots
// already written and cuts the records off again, so the store is as it was.
#ifndef TARVOK_DAYSTORE_CHAIN_BATCH_H_
#define TARVOK_DAYSTORE_CHAIN_BATCH_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "daystore/day_slot.h"

namespace tarvok {

// One new record for the chain of one day.
struct DayInsert {
  int day = -1;                    // DayNumber
  const uint8_t* fixed = nullptr;  // the fixed part: F bytes of the list's kind
  std::string_view text;           // the variable part
};

// Inserts `records` (days strictly ascending) into the chains that hang from
// `field` of their days, each where ChainList::Insert would put it with
// `mode`. Returns 1 with offsets[i] the offset of records[i]; -2 when a key is
// already in its chain and `mode` refuses equal keys (*refused = its index;
// nothing written); -1 for a day outside the calendar or out of order, a
// damaged chain or a failed write (the store as it was).
[[nodiscard]] int InsertOnDays(DayDirectory& directory, ChainList& list, SlotField field,
                               InsertMode mode, std::span<const DayInsert> records,
                               std::vector<int32_t>* offsets, size_t* refused = nullptr);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_CHAIN_BATCH_H_
