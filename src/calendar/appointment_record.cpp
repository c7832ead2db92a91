/*
 * Turns an AppointmentRecord into its 49-byte fixed part and back, and lists what is wrong with
 * its fields. EncodeTo writes each field at its offset with no range checks, and DecodeFrom reads
 * them back from the same offsets. Problems is the only check of the values, so callers are
 * expected to run it before encoding.
 */
#include "calendar/appointment_record.h"

#include "common/coding.h"
#include "common/format.h"
#include "dates/date_text.h"

namespace tarvok {

bool IsValidAlarmSound(int sound) {
  // 1 and 2 are refused; only -1, 0 and 3..7 pass.
  return sound == kNoAlarm || sound == kAlarmNoSound ||
         (sound >= kFirstAlarmSound && sound <= kLastAlarmSound);
}

bool IsValidRecordTime(const TimeOfDay& time) {
  // Times are held in 12-hour form with a half, so an hour of 12 or more is refused.
  return time.hour >= 0 && time.hour <= 11 && time.minute >= 0 && time.minute <= 59 &&
         (time.half == kBeforeNoon || time.half == kAfterNoon);
}

void AppointmentRecord::EncodeTo(uint8_t* dst) const {
  dst[kStartHourOffset] = static_cast<uint8_t>(start.hour);
  dst[kStartMinuteOffset] = static_cast<uint8_t>(start.minute);
  dst[kStartHalfOffset] = static_cast<uint8_t>(start.half);
  // The sound is cast through int8_t, so -1 is stored as byte 255, and the int8_t cast in
  // DecodeFrom turns it back into -1.
  dst[kAlarmSoundOffset] = static_cast<uint8_t>(static_cast<int8_t>(alarm_sound));
  dst[kAlarmLeadOffset] = static_cast<uint8_t>(alarm_lead);
  // The date is written day, month, year at offsets 5, 9 and 13. DecodeFrom reads the same offsets
  // but builds the Date in year, month, day order.
  EncodeInt32(dst + kDayOffset, date.day);
  EncodeInt32(dst + kMonthOffset, date.month);
  EncodeInt32(dst + kYearOffset, date.year);
  dst[kEndHourOffset] = static_cast<uint8_t>(end.hour);
  dst[kEndMinuteOffset] = static_cast<uint8_t>(end.minute);
  dst[kEndHalfOffset] = static_cast<uint8_t>(end.half);
  EncodeInt32(dst + kSeriesIdOffset, series_id);
  rule.EncodeTo(dst + kRuleOffset);
  EncodeInt32(dst + kItemIdOffset, item_id);
  EncodeInt32(dst + kLinkCountOffset, link_count);
}

AppointmentRecord AppointmentRecord::DecodeFrom(const uint8_t* src) {
  AppointmentRecord record;
  // Time bytes are read unsigned, so a bad byte shows up as a large value that Problems reports,
  // never as a negative one.
  record.start = {src[kStartHourOffset], src[kStartMinuteOffset], src[kStartHalfOffset]};
  record.alarm_sound = static_cast<int8_t>(src[kAlarmSoundOffset]);
  record.alarm_lead = src[kAlarmLeadOffset];
  record.date = {DecodeInt32(src + kYearOffset), DecodeInt32(src + kMonthOffset),
                 DecodeInt32(src + kDayOffset)};
  record.end = {src[kEndHourOffset], src[kEndMinuteOffset], src[kEndHalfOffset]};
  record.series_id = DecodeInt32(src + kSeriesIdOffset);
  record.rule = RecurrenceRule::DecodeFrom(src + kRuleOffset);
  record.item_id = DecodeInt32(src + kItemIdOffset);
  record.link_count = DecodeInt32(src + kLinkCountOffset);
  return record;
}

std::vector<std::string> AppointmentRecord::Problems() const {
  // Each check runs on its own. A record with lead 60 and series id 5 but no recurring rule gets
  // two phrases.
  std::vector<std::string> problems;
  auto time_text = [](const TimeOfDay& t) {
    return Format("%d:%d half %d", t.hour, t.minute, t.half);
  };
  if (!IsValidRecordTime(start))
    problems.push_back("start time " + time_text(start) + " is not a time of day");
  if (!IsValidRecordTime(end))
    problems.push_back("end time " + time_text(end) + " is not a time of day");
  if (!IsValidAlarmSound(alarm_sound))
    problems.push_back(Format("alarm sound %d is unknown", alarm_sound));
  if (alarm_lead < 0 || alarm_lead > kMaxAlarmLead)
    problems.push_back(Format("alarm lead %d is not 0..59", alarm_lead));
  if (DayNumber(date) < 0)
    problems.push_back(
        Format("date %s is not a day of the calendar", DottedDateText(date).c_str()));
  if (item_id < 0) problems.push_back(Format("item id %d is not an id", item_id));
  if (rule.type != kRuleNone && !IsRecurringType(rule.type))
    problems.push_back(Format("rule type %d is unknown", rule.type));
  // A recurring rule needs a series id of 0 or more, and a single appointment must keep kNoSeries.
  if (rule.recurring() && series_id < 0) problems.push_back("a recurring rule without a series id");
  if (!rule.recurring() && series_id != kNoSeries)
    problems.push_back(Format("series id %d without a recurring rule", series_id));
  // The rule's start and end dates are checked only for a recurring rule.
  if (rule.recurring() && (DayNumber(rule.start()) < 0 || DayNumber(rule.end()) < 0))
    problems.push_back("the rule's range is not inside the calendar");
  return problems;
}

}  // namespace tarvok
