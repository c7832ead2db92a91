// AppointmentRecord: the stored form of one appointment, a StoredRecord of the
// appointment chain of its day (key: the first 3 bytes, the start time). The
// fixed part is 49 bytes, little-endian:
//
//   OFFSET  SIZE  FIELD         CONTENT
//        0     1  startHour     0..11
//        1     1  startMinute   0..59
//        2     1  startHalf     1 before noon, 2 after noon
//        3     1  alarmSound    -1 no alarm; 0 no sound; 3..7 Alarm1..Alarm5 (i8)
//        4     1  alarmLead     minutes before the start, 0..59
//        5     4  day           the appointment's date
//        9     4  month
//       13     4  year
//       17     1  endHour       0..11
//       18     1  endMinute     0..59
//       19     1  endHalf       1 or 2
//       20     4  seriesId      shared by the occurrences of a series; -1 single
//       24    17  rule          RecurrenceRule (recurrence_rule.h); type -1 single
//       41     4  itemId        the appointment's own id from the IdPool
//       45     4  LinkCount     -1 not linked; else kept by the link operations
//
// The variable part is the text followed by one zero byte; line breaks are
// stored as blanks (appointment_text.h).
//
// Embedded in stored files: do not change.
#ifndef TARVOK_CALENDAR_APPOINTMENT_RECORD_H_
#define TARVOK_CALENDAR_APPOINTMENT_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/recurrence_rule.h"
#include "dates/date.h"
#include "dates/time_slot.h"

namespace tarvok {

// The module's item kind (the Calendar view's command number).
inline constexpr int kCalendarItemKind = 150;

inline constexpr int8_t kNoAlarm = -1;
inline constexpr int8_t kAlarmNoSound = 0;
inline constexpr int8_t kFirstAlarmSound = 3;  // Alarm1
inline constexpr int8_t kLastAlarmSound = 7;   // Alarm5
inline constexpr int kMaxAlarmLead = 59;
inline constexpr int32_t kNoSeries = -1;
inline constexpr int32_t kNotLinked = -1;

// Whether `sound` is a value alarmSound may hold (-1, 0, 3..7).
[[nodiscard]] bool IsValidAlarmSound(int sound);

struct AppointmentRecord {
  static constexpr size_t kStartHourOffset = 0;
  static constexpr size_t kStartMinuteOffset = 1;
  static constexpr size_t kStartHalfOffset = 2;
  static constexpr size_t kAlarmSoundOffset = 3;
  static constexpr size_t kAlarmLeadOffset = 4;
  static constexpr size_t kDayOffset = 5;
  static constexpr size_t kMonthOffset = 9;
  static constexpr size_t kYearOffset = 13;
  static constexpr size_t kEndHourOffset = 17;
  static constexpr size_t kEndMinuteOffset = 18;
  static constexpr size_t kEndHalfOffset = 19;
  static constexpr size_t kSeriesIdOffset = 20;
  static constexpr size_t kRuleOffset = 24;
  static constexpr size_t kItemIdOffset = 41;
  static constexpr size_t kLinkCountOffset = 45;
  static constexpr size_t kEncodedSize = 49;
  static constexpr size_t kKeySize = 3;
  static_assert(kRuleOffset + RecurrenceRule::kEncodedSize == kItemIdOffset);
  static_assert(kLinkCountOffset + 4 == kEncodedSize);

  TimeOfDay start;
  int alarm_sound = kNoAlarm;
  int alarm_lead = 0;
  Date date;
  TimeOfDay end;
  int32_t series_id = kNoSeries;
  RecurrenceRule rule;
  int32_t item_id = -1;
  int32_t link_count = kNotLinked;

  [[nodiscard]] bool has_alarm() const { return alarm_sound != kNoAlarm; }
  [[nodiscard]] bool recurring() const { return rule.recurring(); }
  [[nodiscard]] bool linked() const { return link_count != kNotLinked; }

  // Values are stored as they stand (times, sound and lead in one byte each);
  // check them with Problems() first.
  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes
  [[nodiscard]] static AppointmentRecord DecodeFrom(const uint8_t* src);

  // What is wrong with the fields, one phrase each; empty for a sound record:
  // times outside the day, an alarm sound or lead out of range, a date that
  // does not exist in the calendar, a rule of an unknown type or a recurring
  // rule without a series (or the reverse).
  [[nodiscard]] std::vector<std::string> Problems() const;

  friend bool operator==(const AppointmentRecord&, const AppointmentRecord&) = default;
};

// Whether a time lies inside the day as records keep it: hour 0..11, minute
// 0..59, half 1 or 2.
[[nodiscard]] bool IsValidRecordTime(const TimeOfDay& time);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_APPOINTMENT_RECORD_H_
