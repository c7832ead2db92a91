#include "anniversary/anniversary_layout.h"

#include "anniversary/anniversary_record.h"
#include "common/coding.h"
#include "dates/date.h"

namespace tarvok {

int CompareAnniversary(const uint8_t* existing_key, const uint8_t* fixed) {
  using R = AnniversaryRecord;
  if (DecodeFixed32(existing_key + R::kSelfOffsetOffset) ==
      DecodeFixed32(fixed + R::kSelfOffsetOffset)) {
    return kSameItem;
  }
  auto day = [](const uint8_t* p) {
    return DayNumber(kAnniversaryStoreYear, DecodeInt32(p + R::kMonthOffset),
                     DecodeInt32(p + R::kDayOffset));
  };
  // A tie sorts after: a new anniversary follows those of its day.
  return Ascending(day(existing_key), day(fixed));
}

}  // namespace tarvok
