// Verification of the appointments of a workspace, for the workspace check and
// the maintenance utility. Nothing is written.
//
// Every appointment of every day's chain is checked: its fixed part decodes to
// sound values (appointment_record.h), it is dated on the day whose chain
// holds it, the occurrences of one series carry the same rule and at most one
// of them lies on a day, every itemId is used once and no seriesId is also an
// itemId, and every id in use was handed out by unique.fl (below its next
// fresh id) and is not waiting on its stack of released ids. The chains
// themselves (offsets, cycles, order) are checked by CheckChains.
#ifndef TARVOK_CALENDAR_APPOINTMENT_CHECK_H_
#define TARVOK_CALENDAR_APPOINTMENT_CHECK_H_

#include <string>
#include <vector>

#include "daystore/day_directory.h"
#include "platform/file.h"

namespace tarvok {

// One human-readable line per problem; empty when all is well.
[[nodiscard]] std::vector<std::string> CheckAppointments(DayDirectory& directory, FileSystem& fs,
                                                         const std::string& id_pool_path);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_APPOINTMENT_CHECK_H_
