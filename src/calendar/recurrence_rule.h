// RecurrenceRule: how a recurring appointment repeats. Stored as bytes 24..40
// of every occurrence's AppointmentRecord; 17 bytes, little-endian:
//
//   OFFSET  SIZE  FIELD       CONTENT
//        0     1  type        -1 none, 1 daily, 2 weekly, 3 monthly by dates,
//                             4 monthly by week days, 5 yearly, 6 monthly by
//                             dates plus the last day of the month (i8)
//        1     1  weekends    1 weekends included, -1 Saturdays and Sundays
//                             skipped (i8)
//        2     1  interval    periods between occurrences: 1..366 daily,
//                             1..52 weekly, 1..12 monthly, 1..10 yearly
//        3     1  startDay    first day of the series' range
//        4     1  startMonth
//        5     2  startYear
//        7     1  endDay      last day of the range (inclusive)
//        8     1  endMonth
//        9     2  endYear
//       11     4  dayMask     weekly: bit n-1 for week day n (1 Monday .. 7
//                             Sunday); monthly by dates: bit n-1 for day n;
//                             monthly by week days: bit 7r+k for the (r+1)-th
//                             week day k+1 of the month (r 0..3, k 0 Monday)
//       15     2  lastMask    monthly by week days: bit k for the last week
//                             day k+1 of the month
//
// A cleared rule (a single appointment) has type -1, weekends -1, interval 0,
// every date byte 0xFF and both masks 0.
//
// The interval is one byte: a daily interval above 255 cannot be stored, so
// the bounds below stop there (see kMaxDailyInterval).
//
// Embedded in stored files: do not change.
#ifndef TARVOK_CALENDAR_RECURRENCE_RULE_H_
#define TARVOK_CALENDAR_RECURRENCE_RULE_H_

#include <cstddef>
#include <cstdint>

#include "dates/date.h"

namespace tarvok {

enum RuleType : int8_t {
  kRuleNone = -1,
  kRuleDaily = 1,
  kRuleWeekly = 2,
  kRuleMonthlyDates = 3,
  kRuleMonthlyWeekdays = 4,
  kRuleYearly = 5,
  kRuleMonthlyDatesAndLast = 6,
};

inline constexpr int8_t kWeekendsIncluded = 1;
inline constexpr int8_t kWeekendsSkipped = -1;

// The "Every" bounds per type. The field holds one byte, so the daily bound
// is 255 where the dialog's list would allow 366.
inline constexpr int kMaxDailyInterval = 255;
inline constexpr int kMaxWeeklyInterval = 52;
inline constexpr int kMaxMonthlyInterval = 12;
inline constexpr int kMaxYearlyInterval = 10;
// The largest interval of a rule type (1 for kRuleNone and unknown types).
[[nodiscard]] int MaxInterval(int type);

// Whether a type is one of the six recurring types.
[[nodiscard]] bool IsRecurringType(int type);

struct RecurrenceRule {
  static constexpr size_t kTypeOffset = 0;
  static constexpr size_t kWeekendsOffset = 1;
  static constexpr size_t kIntervalOffset = 2;
  static constexpr size_t kStartDayOffset = 3;
  static constexpr size_t kStartMonthOffset = 4;
  static constexpr size_t kStartYearOffset = 5;
  static constexpr size_t kEndDayOffset = 7;
  static constexpr size_t kEndMonthOffset = 8;
  static constexpr size_t kEndYearOffset = 9;
  static constexpr size_t kDayMaskOffset = 11;
  static constexpr size_t kLastMaskOffset = 15;
  static constexpr size_t kEncodedSize = 17;
  static_assert(kLastMaskOffset + 2 == kEncodedSize);

  int8_t type = kRuleNone;
  int8_t weekends = kWeekendsSkipped;
  uint8_t interval = 0;
  uint8_t start_day = 0xFF;
  uint8_t start_month = 0xFF;
  uint16_t start_year = 0xFFFF;
  uint8_t end_day = 0xFF;
  uint8_t end_month = 0xFF;
  uint16_t end_year = 0xFFFF;
  uint32_t day_mask = 0;
  uint16_t last_mask = 0;

  // The rule of a single appointment.
  [[nodiscard]] static RecurrenceRule Cleared() { return RecurrenceRule(); }

  [[nodiscard]] bool recurring() const { return type != kRuleNone; }

  [[nodiscard]] Date start() const { return Date{start_year, start_month, start_day}; }
  [[nodiscard]] Date end() const { return Date{end_year, end_month, end_day}; }
  void set_start(const Date& date);
  void set_end(const Date& date);

  // Mask helpers. Week days are 1 Monday .. 7 Sunday; days of the month
  // 1..31; rows 0..3 (1st..4th). Values outside these ranges are ignored
  // (the getters answer false).
  [[nodiscard]] bool HasWeekday(int weekday) const;
  void SetWeekday(int weekday, bool on);
  [[nodiscard]] bool HasMonthDay(int day) const;
  void SetMonthDay(int day, bool on);
  [[nodiscard]] bool HasNthWeekday(int row, int weekday) const;
  void SetNthWeekday(int row, int weekday, bool on);
  [[nodiscard]] bool HasLastWeekday(int weekday) const;
  void SetLastWeekday(int weekday, bool on);

  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes
  [[nodiscard]] static RecurrenceRule DecodeFrom(const uint8_t* src);

  // All eleven fields equal.
  friend bool operator==(const RecurrenceRule&, const RecurrenceRule&) = default;
};

// Week days of the rule's masks (1 Monday .. 7 Sunday) from the calendar's
// weekday (0 Sunday .. 6 Saturday), and back.
[[nodiscard]] inline int MondayFirstWeekday(int sunday_first) {
  return sunday_first == 0 ? 7 : sunday_first;
}
[[nodiscard]] inline int SundayFirstWeekday(int monday_first) {
  return monday_first == 7 ? 0 : monday_first;
}

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_RECURRENCE_RULE_H_
