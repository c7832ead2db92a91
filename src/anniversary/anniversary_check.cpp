/*
 * Walks each month's anniversary chain and collects one readable line per problem found, writing
 * nothing. For each of the twelve months it reads the anchor slot, follows the chain with a
 * ChainList set up for the anniversary kind, decodes each fixed part and checks its month, day,
 * category and whether its selfOffset was already seen.
 */
#include "anniversary/anniversary_check.h"

#include <cinttypes>
#include <unordered_map>

#include "anniversary/anniversary_layout.h"
#include "anniversary/anniversary_record.h"
#include "common/format.h"
#include "common/result.h"
#include "dates/date.h"
#include "daystore/chain_list.h"
#include "daystore/record_kind.h"

namespace tarvok {

std::vector<std::string> CheckAnniversaries(DayDirectory& directory) {
  std::vector<std::string> problems;
  // Without an open file a single problem is reported and no chain is walked.
  if (directory.file() == nullptr) {
    problems.push_back("organiz.fl is not open");
    return problems;
  }
  ChainList list(kAnniversaryKind);
  // Setup must come before ReadFirst on the list.
  list.Setup(*directory.file());
  // The map spans all twelve months, so two records in different chains that share a selfOffset
  // are found too.
  std::unordered_map<int32_t, int32_t> names;  // selfOffset -> record offset
  uint8_t fixed[AnniversaryRecord::kEncodedSize];
  for (int month = 1; month <= 12; ++month) {
    DaySlot slot;
    // A month whose anchor slot cannot be read is skipped without a problem line.
    if (directory.ReadSlot(AnniversaryAnchorSlot(month), &slot) != kOk) continue;
    // A damaged chain ends the walk; the chain check reports it.
    for (int r = list.ReadFirst(slot.anchor_head, fixed, nullptr); r == kOk;
         r = list.ReadNext(fixed, nullptr)) {
      const int32_t offset = list.Current();
      const AnniversaryRecord record = AnniversaryRecord::DecodeFrom(fixed);
      const std::string where =
          Format("anniversary at %" PRId32 " in the chain of %s", offset, MonthName(month).c_str());
      // The day is checked only when the month matches, so a record in the wrong chain yields the
      // month line alone.
      if (record.month != month) {
        problems.push_back(Format("%s: it is of month %" PRId32, where.c_str(), record.month));
      } else if (!IsValidAnniversaryDay(record.month, record.day)) {
        problems.push_back(
            Format("%s: day %" PRId32 " is not a day of that month", where.c_str(), record.day));
      }
      if (!IsValidCategory(record.category)) {
        problems.push_back(Format("%s: category %" PRId32 " is not one of 1001..1007",
                                  where.c_str(), record.category));
      }
      // emplace keeps the first offset seen: if the records at 40 and 96 share selfOffset 7, the
      // one at 96 is reported as also naming 40.
      auto [it, added] = names.emplace(record.self_offset, offset);
      if (!added) {
        problems.push_back(Format("%s: selfOffset %" PRId32
                                  " also names the anniversary at %" PRId32,
                                  where.c_str(), record.self_offset, it->second));
      }
    }
  }
  return problems;
}

}  // namespace tarvok
