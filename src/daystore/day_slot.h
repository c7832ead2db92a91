// DaySlot: one entry of the day directory at the start of organiz.fl, one per
// DayNumber, holding the heads of the day's record chains. 29 bytes, no
// padding, little-endian:
//
//   OFFSET  SIZE  FIELD             CONTENT                                   EMPTY
//        0     4  plannerHead       first record of the day's planner chain    -1
//        4     5  plannerRowColour  colour byte of the project in rows 0..4    255 each
//        9     4  appointmentHead   head of the day's appointment chain        -1
//       13     4  todoDayHead       head of the day's To Do chain              -1
//       17     4  todoMonthHead     on the 1st of a month: the month's To Do   -1
//       21     4  spareHead         not used by any list                       -1
//       25     4  anchorHead        on anchor days only: an undated list       -1
//
// Embedded in stored files: do not change.
#ifndef TARVOK_DAYSTORE_DAY_SLOT_H_
#define TARVOK_DAYSTORE_DAY_SLOT_H_

#include <cstddef>
#include <cstdint>

namespace tarvok {

inline constexpr size_t kDaySlotSize = 29;
inline constexpr size_t kPlannerRows = 5;
inline constexpr uint8_t kFreePlannerRow = 255;
inline constexpr int32_t kNoRecord = -1;

// The head fields of a slot, each the start of one kind of chain.
enum class SlotField {
  kPlannerHead,
  kAppointmentHead,
  kTodoDayHead,
  kTodoMonthHead,
  kSpareHead,
  kAnchorHead,
};

// The field's name as in the layout above, for reports.
[[nodiscard]] const char* SlotFieldName(SlotField field);

struct DaySlot {
  static constexpr size_t kPlannerHeadOffset = 0;
  static constexpr size_t kPlannerRowColourOffset = 4;
  static constexpr size_t kAppointmentHeadOffset = 9;
  static constexpr size_t kTodoDayHeadOffset = 13;
  static constexpr size_t kTodoMonthHeadOffset = 17;
  static constexpr size_t kSpareHeadOffset = 21;
  static constexpr size_t kAnchorHeadOffset = 25;
  static constexpr size_t kEncodedSize = 29;
  static_assert(kEncodedSize == kDaySlotSize);
  static_assert(kAnchorHeadOffset + 4 == kEncodedSize);

  int32_t planner_head = kNoRecord;
  uint8_t planner_row_colour[kPlannerRows] = {kFreePlannerRow, kFreePlannerRow, kFreePlannerRow,
                                              kFreePlannerRow, kFreePlannerRow};
  int32_t appointment_head = kNoRecord;
  int32_t todo_day_head = kNoRecord;
  int32_t todo_month_head = kNoRecord;
  int32_t spare_head = kNoRecord;
  int32_t anchor_head = kNoRecord;

  // Where the head field `field` lies in the encoded slot.
  [[nodiscard]] static size_t HeadOffset(SlotField field);

  // The head field named by `field`.
  [[nodiscard]] int32_t& Head(SlotField field);
  [[nodiscard]] int32_t Head(SlotField field) const;

  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes
  [[nodiscard]] static DaySlot DecodeFrom(const uint8_t* src);

  friend bool operator==(const DaySlot&, const DaySlot&) = default;
};

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_DAY_SLOT_H_
