#include "anniversary/anniversary_layout.h"

#include "common/coding.h"
#include "dates/date.h"

namespace tarvok {
namespace {

constexpr int kAnniversaryYear = 1996;  // a leap year: every day of a year has a slot

}  // namespace

int CompareAnniversary(const uint8_t* existing_key, const uint8_t* fixed) {
  if (DecodeFixed32(existing_key) == DecodeFixed32(fixed)) return kSameItem;
  auto day = [](const uint8_t* p) {
    return DayNumber(kAnniversaryYear, DecodeInt32(p + 4), DecodeInt32(p + 8));
  };
  return Ascending(day(existing_key), day(fixed));
}

}  // namespace tarvok
