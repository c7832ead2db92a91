// TaskRecord: the fixed part of one stored copy of a To Do activity, a
// StoredRecord of a To Do chain (key: the first 17 bytes). 41 bytes,
// little-endian:
//
//   OFFSET  SIZE  FIELD          CONTENT
//        0     4  selfOffset     file offset of the primary copy, known before
//                                it is written; equal selfOffset = same activity
//        4     1  priority       1..9; 10 = completed
//        5     4  startYear
//        9     4  startMonth
//       13     4  startDay
//       17     4  endYear
//       21     4  endMonth
//       25     4  endDay
//       29     4  primaryOffset  -1 in the primary copy; in every other copy the
//                                file offset of the primary copy
//       33     4  itemId         the activity's id from the IdPool
//       37     4  LinkCount      -1 not linked; else kept by the link operations
//
// The primary copy's variable part is the text followed by one zero byte; the
// other copies carry a single zero byte. Readers take the text and LinkCount
// of any copy from its primary copy.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_TODO_TASK_RECORD_H_
#define TARVOK_TODO_TASK_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dates/date.h"

namespace tarvok {

// The module's item kind (the To Do view's command number).
inline constexpr int kTodoItemKind = 151;

inline constexpr int kLowestPriority = 1;
inline constexpr int kHighestPriority = 9;
inline constexpr int kCompletedPriority = 10;
inline constexpr int32_t kPrimaryCopy = -1;
inline constexpr int32_t kTaskNotLinked = -1;
// The longest span: end day number less start day number.
inline constexpr int kMaxTaskSpan = 182;

struct TaskRecord {
  static constexpr size_t kSelfOffsetOffset = 0;
  static constexpr size_t kPriorityOffset = 4;
  static constexpr size_t kStartYearOffset = 5;
  static constexpr size_t kStartMonthOffset = 9;
  static constexpr size_t kStartDayOffset = 13;
  static constexpr size_t kEndYearOffset = 17;
  static constexpr size_t kEndMonthOffset = 21;
  static constexpr size_t kEndDayOffset = 25;
  static constexpr size_t kPrimaryOffsetOffset = 29;
  static constexpr size_t kItemIdOffset = 33;
  static constexpr size_t kLinkCountOffset = 37;
  static constexpr size_t kEncodedSize = 41;
  static constexpr size_t kKeySize = 17;
  static_assert(kStartDayOffset + 4 == kKeySize);
  static_assert(kLinkCountOffset + 4 == kEncodedSize);

  int32_t self_offset = -1;
  int priority = kLowestPriority;
  Date start;
  Date end;
  int32_t primary_offset = kPrimaryCopy;
  int32_t item_id = -1;
  int32_t link_count = kTaskNotLinked;

  bool completed() const { return priority == kCompletedPriority; }
  bool primary() const { return primary_offset == kPrimaryCopy; }
  bool linked() const { return link_count != kTaskNotLinked; }

  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes
  static TaskRecord DecodeFrom(const uint8_t* src);

  // What is wrong with the fields, one phrase each; empty for a sound record:
  // a priority outside 1..10, a start or end outside the calendar, an end
  // before the start, a span longer than kMaxTaskSpan.
  std::vector<std::string> Problems() const;

  friend bool operator==(const TaskRecord&, const TaskRecord&) = default;
};

// Day number of the end less that of the start.
int TaskSpan(const Date& start, const Date& end);

}  // namespace tarvok

#endif  // TARVOK_TODO_TASK_RECORD_H_
