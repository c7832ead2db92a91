// Verification of the anniversaries of a workspace, for the workspace check
// and the maintenance utility. Nothing is written.
//
// Every record of every month's chain is checked: it belongs to the month of
// its chain, its day is a day of that month, its category is one of the
// seven, and no two anniversaries share a selfOffset (which names them).
// The chains themselves (offsets, cycles, order) are checked by CheckChains.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_CHECK_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_CHECK_H_

#include <string>
#include <vector>

#include "daystore/day_directory.h"

namespace tarvok {

// One human-readable line per problem; empty when all is well.
std::vector<std::string> CheckAnniversaries(DayDirectory& directory);

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_CHECK_H_
