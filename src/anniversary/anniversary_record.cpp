/*
 * Checks anniversary fields and converts between the struct and its 16-byte fixed part, and
 * between text and its zero-terminated variable part.
 */
#include "anniversary/anniversary_record.h"

#include "common/coding.h"
#include "dates/date.h"

namespace tarvok {

bool IsValidCategory(int category) {
  return category >= kFirstCategory && category <= kLastCategory;
}

bool IsValidAnniversaryDay(int month, int day) {
  // Checked against the leap store year, so 29/2 passes while 30/2 and month 13 fail.
  return IsValidDay(day, month, kAnniversaryStoreYear);
}

void AnniversaryRecord::EncodeTo(uint8_t* dst) const {
  EncodeInt32(dst + kSelfOffsetOffset, self_offset);
  EncodeInt32(dst + kMonthOffset, month);
  EncodeInt32(dst + kDayOffset, day);
  EncodeInt32(dst + kCategoryOffset, category);
}

AnniversaryRecord AnniversaryRecord::DecodeFrom(const uint8_t* src) {
  AnniversaryRecord record;
  record.self_offset = DecodeInt32(src + kSelfOffsetOffset);
  record.month = DecodeInt32(src + kMonthOffset);
  record.day = DecodeInt32(src + kDayOffset);
  record.category = DecodeInt32(src + kCategoryOffset);
  return record;
}

std::string StoredAnniversaryText(std::string_view text) {
  // Anything after an embedded zero byte is dropped; with no zero, find gives npos and the whole
  // text is kept.
  std::string variable(text.substr(0, text.find('\0')));
  variable.push_back('\0');
  return variable;
}

std::string AnniversaryTextOf(std::string_view variable_part) {
  return std::string(variable_part.substr(0, variable_part.find('\0')));
}

}  // namespace tarvok
