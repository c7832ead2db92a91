/*
 * Orders an appointment's 3-byte key by its start time's TimeSlot for the day store's insert; an
 * equal slot reports kSameItem.
 */
#include "calendar/appointment_kind.h"

#include "dates/time_slot.h"

namespace tarvok {

int CompareAppointment(const uint8_t* existing_key, const uint8_t* fixed) {
  int existing = TimeSlot(existing_key[0], existing_key[1], existing_key[2]);
  int added = TimeSlot(fixed[0], fixed[1], fixed[2]);
  if (existing == added) return kSameItem;
  return Ascending(existing, added);
}

}  // namespace tarvok
