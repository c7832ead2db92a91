// How appointments are kept in the day store: a chain per day, 49-byte fixed
// parts, ordered by their start time's five-minute slot.
//
//   FIELD            SLOTS               K   F   EQUAL    ORDER
//   appointmentHead  the appointment's   3  49   refused  TimeSlot of bytes 0 (hour),
//                    day                                  1 (minute), 2 (half)
//
// Embedded in stored files: do not change.
#ifndef TARVOK_CALENDAR_APPOINTMENT_KIND_H_
#define TARVOK_CALENDAR_APPOINTMENT_KIND_H_

#include <cstdint>

#include "daystore/record_kind.h"

namespace tarvok {

// By TimeSlot ascending; the same slot is the same time.
[[nodiscard]] int CompareAppointment(const uint8_t* existing_key, const uint8_t* fixed);

inline constexpr RecordKind kAppointmentKind{
    .name = "appointment",
    .key_size = 3,
    .fixed_size = 49,
    .mode = InsertMode::kRefuseEqual,
    .field = SlotField::kAppointmentHead,
    .slot_set = SlotSet::kEveryDay,
    .compare = &CompareAppointment,
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_APPOINTMENT_KIND_H_
