// Verification of the chains of organiz.fl, for the workspace check and the
// maintenance utility. Nothing is written.
//
// Each problem is one human-readable line naming the slot (its date and
// DayNumber), the head field and the record offset concerned. A walk stops at
// the first damaged record of its chain: an offset inside the directory or
// outside the file, a text length running past the end, a cycle, or a record
// that already belongs to another chain. Records out of their kind's order
// (and repeated keys where the kind refuses them) are reported too.
#ifndef TARVOK_DAYSTORE_CHAIN_CHECK_H_
#define TARVOK_DAYSTORE_CHAIN_CHECK_H_

#include <string>
#include <vector>

#include "daystore/day_directory.h"
#include "daystore/record_kind.h"

namespace tarvok {

// Walks every chain of `kind` in the slots that may hold one.
[[nodiscard]] std::vector<std::string> CheckChains(DayDirectory& directory, const RecordKind& kind);

// Walks every chain of every kind in `kinds` (a record reachable from two chains is
// reported), checks the link project markers, and reports head fields set
// where no list hangs (spareHead, anchorHead outside the anchor days,
// todoMonthHead after the 1st, any head in the unused slot of a common year).
[[nodiscard]] std::vector<std::string> CheckDayStore(
    DayDirectory& directory, const std::vector<const RecordKind*>& kinds);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_CHAIN_CHECK_H_
