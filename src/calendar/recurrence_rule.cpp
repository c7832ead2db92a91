/*
 * Implements RecurrenceRule's date setters, mask accessors and 17-byte codec. Each mask access
 * checks its range first and goes through one bit helper, so an out-of-range value reads false and
 * changes nothing; EncodeTo and DecodeFrom move each field at its header offset, the multi-byte
 * ones through the fixed-width coding helpers.
 */
#include "calendar/recurrence_rule.h"

#include "common/coding.h"

namespace tarvok {
namespace {

uint32_t Bit(int n) { return uint32_t{1} << n; }

template <typename T>
void SetBit(T* mask, int n, bool on) {
  // The mask is computed in 32 bits and cast back, so for the 16-bit last mask the high half of
  // ~Bit(n) falls away and only the wanted bit is cleared.
  if (on) {
    *mask = static_cast<T>(*mask | Bit(n));
  } else {
    *mask = static_cast<T>(*mask & ~Bit(n));
  }
}

bool ValidWeekday(int weekday) { return weekday >= 1 && weekday <= 7; }

}  // namespace

int MaxInterval(int type) {
  switch (type) {
    case kRuleDaily:
      return kMaxDailyInterval;
    case kRuleWeekly:
      return kMaxWeeklyInterval;
    case kRuleMonthlyDates:
    case kRuleMonthlyWeekdays:
    case kRuleMonthlyDatesAndLast:
      return kMaxMonthlyInterval;
    case kRuleYearly:
      return kMaxYearlyInterval;
    default:
      return 1;
  }
}

// The six recurring types are exactly 1..6, so a single range test covers all of them.
bool IsRecurringType(int type) { return type >= kRuleDaily && type <= kRuleMonthlyDatesAndLast; }

void RecurrenceRule::set_start(const Date& date) {
  // Each part is narrowed to its stored width: day and month to one byte, year to two bytes.
  start_day = static_cast<uint8_t>(date.day);
  start_month = static_cast<uint8_t>(date.month);
  start_year = static_cast<uint16_t>(date.year);
}

void RecurrenceRule::set_end(const Date& date) {
  end_day = static_cast<uint8_t>(date.day);
  end_month = static_cast<uint8_t>(date.month);
  end_year = static_cast<uint16_t>(date.year);
}

bool RecurrenceRule::HasWeekday(int weekday) const {
  // Week days and month days share the low bits of day_mask: week day 1 and month day 1 are both
  // bit 0, and the rule's type says which reading holds.
  return ValidWeekday(weekday) && (day_mask & Bit(weekday - 1)) != 0;
}

void RecurrenceRule::SetWeekday(int weekday, bool on) {
  if (ValidWeekday(weekday)) SetBit(&day_mask, weekday - 1, on);
}

bool RecurrenceRule::HasMonthDay(int day) const {
  return day >= 1 && day <= 31 && (day_mask & Bit(day - 1)) != 0;
}

void RecurrenceRule::SetMonthDay(int day, bool on) {
  if (day >= 1 && day <= 31) SetBit(&day_mask, day - 1, on);
}

bool RecurrenceRule::HasNthWeekday(int row, int weekday) const {
  // The second Wednesday is row 1, week day 3, which is bit 7 + 2 = 9; the highest, a fourth
  // Sunday, is bit 27.
  return row >= 0 && row <= 3 && ValidWeekday(weekday) &&
         (day_mask & Bit(7 * row + weekday - 1)) != 0;
}

void RecurrenceRule::SetNthWeekday(int row, int weekday, bool on) {
  if (row >= 0 && row <= 3 && ValidWeekday(weekday)) SetBit(&day_mask, 7 * row + weekday - 1, on);
}

bool RecurrenceRule::HasLastWeekday(int weekday) const {
  return ValidWeekday(weekday) && (last_mask & Bit(weekday - 1)) != 0;
}

void RecurrenceRule::SetLastWeekday(int weekday, bool on) {
  if (ValidWeekday(weekday)) SetBit(&last_mask, weekday - 1, on);
}

void RecurrenceRule::EncodeTo(uint8_t* dst) const {
  // The signed type and weekends values go out as their two's-complement byte, so -1 is stored as
  // 0xFF and DecodeFrom's int8_t cast reads it back as -1.
  dst[kTypeOffset] = static_cast<uint8_t>(type);
  dst[kWeekendsOffset] = static_cast<uint8_t>(weekends);
  dst[kIntervalOffset] = interval;
  dst[kStartDayOffset] = start_day;
  dst[kStartMonthOffset] = start_month;
  EncodeFixed16(dst + kStartYearOffset, start_year);
  dst[kEndDayOffset] = end_day;
  dst[kEndMonthOffset] = end_month;
  EncodeFixed16(dst + kEndYearOffset, end_year);
  EncodeFixed32(dst + kDayMaskOffset, day_mask);
  EncodeFixed16(dst + kLastMaskOffset, last_mask);
}

RecurrenceRule RecurrenceRule::DecodeFrom(const uint8_t* src) {
  RecurrenceRule rule;
  rule.type = static_cast<int8_t>(src[kTypeOffset]);
  rule.weekends = static_cast<int8_t>(src[kWeekendsOffset]);
  rule.interval = src[kIntervalOffset];
  rule.start_day = src[kStartDayOffset];
  rule.start_month = src[kStartMonthOffset];
  rule.start_year = DecodeFixed16(src + kStartYearOffset);
  rule.end_day = src[kEndDayOffset];
  rule.end_month = src[kEndMonthOffset];
  rule.end_year = DecodeFixed16(src + kEndYearOffset);
  rule.day_mask = DecodeFixed32(src + kDayMaskOffset);
  rule.last_mask = DecodeFixed16(src + kLastMaskOffset);
  return rule;
}

}  // namespace tarvok
