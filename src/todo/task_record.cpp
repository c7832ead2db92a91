/*
 * Moves a TaskRecord's fields to and from the fixed byte layout, at the offsets declared with the
 * struct, and checks decoded fields against the calendar and span rules. Priority takes one byte
 * and every other field is a four-byte integer.
 */
#include "todo/task_record.h"

#include "common/coding.h"

namespace tarvok {

void TaskRecord::EncodeTo(uint8_t* dst) const {
  EncodeInt32(dst + kSelfOffsetOffset, self_offset);
  // Only the low byte of priority is stored; DecodeFrom reads it back as 0..255, and Problems
  // judges that stored value.
  dst[kPriorityOffset] = static_cast<uint8_t>(priority);
  EncodeInt32(dst + kStartYearOffset, start.year);
  EncodeInt32(dst + kStartMonthOffset, start.month);
  EncodeInt32(dst + kStartDayOffset, start.day);
  EncodeInt32(dst + kEndYearOffset, end.year);
  EncodeInt32(dst + kEndMonthOffset, end.month);
  EncodeInt32(dst + kEndDayOffset, end.day);
  EncodeInt32(dst + kPrimaryOffsetOffset, primary_offset);
  EncodeInt32(dst + kItemIdOffset, item_id);
  EncodeInt32(dst + kLinkCountOffset, link_count);
}

TaskRecord TaskRecord::DecodeFrom(const uint8_t* src) {
  TaskRecord r;
  r.self_offset = DecodeInt32(src + kSelfOffsetOffset);
  r.priority = src[kPriorityOffset];
  r.start = {DecodeInt32(src + kStartYearOffset), DecodeInt32(src + kStartMonthOffset),
             DecodeInt32(src + kStartDayOffset)};
  r.end = {DecodeInt32(src + kEndYearOffset), DecodeInt32(src + kEndMonthOffset),
           DecodeInt32(src + kEndDayOffset)};
  r.primary_offset = DecodeInt32(src + kPrimaryOffsetOffset);
  r.item_id = DecodeInt32(src + kItemIdOffset);
  r.link_count = DecodeInt32(src + kLinkCountOffset);
  return r;
}

// Negative when the end precedes the start; e.g. 3 June to 5 June gives 2.
int TaskSpan(const Date& start, const Date& end) { return DayNumber(end) - DayNumber(start); }

std::vector<std::string> TaskRecord::Problems() const {
  std::vector<std::string> out;
  if (priority < kLowestPriority || priority > kCompletedPriority) {
    out.push_back("priority " + std::to_string(priority) + " is not 1 to 10");
  }
  // A date outside the calendar has a negative day number.
  const bool start_ok = DayNumber(start) >= 0;
  const bool end_ok = DayNumber(end) >= 0;
  if (!start_ok) out.push_back("the start is not a day of the calendar");
  if (!end_ok) out.push_back("the end is not a day of the calendar");
  // The span is measured only when both dates are on the calendar; otherwise a difference of day
  // numbers would mean nothing.
  if (start_ok && end_ok) {
    const int span = TaskSpan(start, end);
    if (span < 0) out.push_back("the end lies before the start");
    // A span of 182 passes; e.g. 1 January to 2 July of a non-leap year is exactly 182.
    if (span > kMaxTaskSpan) out.push_back("the span is longer than six months");
  }
  return out;
}

}  // namespace tarvok
