// PlannerProject: the stored form of one project, a StoredRecord of the
// planner chain of every day of its span. The fixed part is 37 bytes,
// little-endian:
//
//   OFFSET  SIZE  FIELD        CONTENT
//        0     4  startOffset  offset in organiz.fl of the start day's copy;
//                              every copy holds it, and it names the project
//        4     1  colour       ColourIndex (colour_index.h)
//        5     4  startDay     first day of the span
//        9     4  startMonth
//       13     4  startYear
//       17     4  endDay       last day of the span
//       21     4  endMonth
//       25     4  endYear
//       29     4  itemId       the project's id from the IdPool
//       33     4  LinkCount    -1 not linked; else kept by the link operations
//
// The variable part of the start day's copy is the text and one zero byte
// (at most 1024 characters); every other copy holds the text's first byte
// only. Lists read the fixed part through startOffset, so the start day's
// copy is the authoritative one.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_PLANNER_PLANNER_PROJECT_H_
#define TARVOK_PLANNER_PLANNER_PROJECT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dates/date.h"

namespace tarvok {

// The module's item kind (the Planner view's command number).
inline constexpr int kPlannerItemKind = 153;
inline constexpr int32_t kProjectNotLinked = -1;
// The longest text of a project, in bytes.
inline constexpr size_t kMaxProjectText = 1024;
// The longest span: end DayNumber less start DayNumber.
inline constexpr int kMaxProjectSpan = 182;

struct PlannerProject {
  static constexpr size_t kStartOffsetOffset = 0;
  static constexpr size_t kColourOffset = 4;
  static constexpr size_t kStartDayOffset = 5;
  static constexpr size_t kStartMonthOffset = 9;
  static constexpr size_t kStartYearOffset = 13;
  static constexpr size_t kEndDayOffset = 17;
  static constexpr size_t kEndMonthOffset = 21;
  static constexpr size_t kEndYearOffset = 25;
  static constexpr size_t kItemIdOffset = 29;
  static constexpr size_t kLinkCountOffset = 33;
  static constexpr size_t kEncodedSize = 37;
  static constexpr size_t kKeySize = 4;
  static_assert(kLinkCountOffset + 4 == kEncodedSize);

  int32_t start_offset = -1;
  uint8_t colour = 0;
  Date start;
  Date end;
  int32_t item_id = -1;
  int32_t link_count = kProjectNotLinked;

  bool linked() const { return link_count != kProjectNotLinked; }

  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes
  static PlannerProject DecodeFrom(const uint8_t* src);

  friend bool operator==(const PlannerProject&, const PlannerProject&) = default;
};

// The variable part of the start day's copy: the text cut to
// kMaxProjectText bytes (never inside a character) and a zero byte.
std::string StartCopyText(std::string_view text);
// The variable part of every further copy: the text's first byte.
std::string FurtherCopyText(std::string_view text);
// The text of a stored variable part: up to its first zero byte.
std::string ProjectTextOf(std::string_view variable);

}  // namespace tarvok

#endif  // TARVOK_PLANNER_PLANNER_PROJECT_H_
