/*
 * Maps each SlotField to its name, its byte offset and its member of DaySlot, and turns a slot to
 * and from the 29 bytes it takes in the directory. EncodeTo writes every field at the offset its
 * constant names, so all 29 bytes are set. DecodeFrom reads the same offsets back.
 */
#include "daystore/day_slot.h"

#include <cstring>

#include "common/coding.h"

namespace tarvok {

const char* SlotFieldName(SlotField field) {
  switch (field) {
    case SlotField::kPlannerHead:
      return "plannerHead";
    case SlotField::kAppointmentHead:
      return "appointmentHead";
    case SlotField::kTodoDayHead:
      return "todoDayHead";
    case SlotField::kTodoMonthHead:
      return "todoMonthHead";
    case SlotField::kSpareHead:
      return "spareHead";
    case SlotField::kAnchorHead:
      return "anchorHead";
  }
  // Reached only for a value outside the enumerators, such as one cast from a stray integer.
  return "?";
}

size_t DaySlot::HeadOffset(SlotField field) {
  switch (field) {
    case SlotField::kPlannerHead:
      return kPlannerHeadOffset;
    case SlotField::kAppointmentHead:
      return kAppointmentHeadOffset;
    case SlotField::kTodoDayHead:
      return kTodoDayHeadOffset;
    case SlotField::kTodoMonthHead:
      return kTodoMonthHeadOffset;
    case SlotField::kSpareHead:
      return kSpareHeadOffset;
    case SlotField::kAnchorHead:
      return kAnchorHeadOffset;
  }
  // A value outside the enumerators falls back to the spare head, the one field no list uses; Head
  // falls back the same way.
  return kSpareHeadOffset;
}

int32_t& DaySlot::Head(SlotField field) {
  switch (field) {
    case SlotField::kPlannerHead:
      return planner_head;
    case SlotField::kAppointmentHead:
      return appointment_head;
    case SlotField::kTodoDayHead:
      return todo_day_head;
    case SlotField::kTodoMonthHead:
      return todo_month_head;
    case SlotField::kSpareHead:
      return spare_head;
    case SlotField::kAnchorHead:
      return anchor_head;
  }
  return spare_head;
}

// The const overload borrows the reference overload and only reads through it, so the cast never
// writes to a const slot.
int32_t DaySlot::Head(SlotField field) const { return const_cast<DaySlot*>(this)->Head(field); }

void DaySlot::EncodeTo(uint8_t* dst) const {
  EncodeInt32(dst + kPlannerHeadOffset, planner_head);
  // The five colour bytes are copied as they stand, one per planner row, at offsets 4 to 8.
  std::memcpy(dst + kPlannerRowColourOffset, planner_row_colour, kPlannerRows);
  EncodeInt32(dst + kAppointmentHeadOffset, appointment_head);
  EncodeInt32(dst + kTodoDayHeadOffset, todo_day_head);
  EncodeInt32(dst + kTodoMonthHeadOffset, todo_month_head);
  EncodeInt32(dst + kSpareHeadOffset, spare_head);
  EncodeInt32(dst + kAnchorHeadOffset, anchor_head);
}

DaySlot DaySlot::DecodeFrom(const uint8_t* src) {
  DaySlot slot;
  slot.planner_head = DecodeInt32(src + kPlannerHeadOffset);
  std::memcpy(slot.planner_row_colour, src + kPlannerRowColourOffset, kPlannerRows);
  slot.appointment_head = DecodeInt32(src + kAppointmentHeadOffset);
  slot.todo_day_head = DecodeInt32(src + kTodoDayHeadOffset);
  slot.todo_month_head = DecodeInt32(src + kTodoMonthHeadOffset);
  slot.spare_head = DecodeInt32(src + kSpareHeadOffset);
  slot.anchor_head = DecodeInt32(src + kAnchorHeadOffset);
  return slot;
}

}  // namespace tarvok
