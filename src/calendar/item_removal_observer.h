// What else happens when an appointment leaves the day store or moves: its
// links are removed or told the new place, and a deleted appointment goes to
// the undo bin. The links and the undo bin live in other modules; the
// workspace implements this interface and hands it to the CalendarService.
// Without an observer nothing else happens.
#ifndef TARVOK_CALENDAR_ITEM_REMOVAL_OBSERVER_H_
#define TARVOK_CALENDAR_ITEM_REMOVAL_OBSERVER_H_

#include <cstdint>

#include "calendar/appointment_record.h"

namespace tarvok {

class ItemRemovalObserver {
 public:
  virtual ~ItemRemovalObserver() = default;

  // An appointment was deleted: its record (at `offset`, still readable there)
  // has left its chain and its itemId went back to the IdPool. When
  // record.linked() its links are to be removed (item kind 150, itemId,
  // offset); when `to_undo_bin` a copy goes to the undo bin (location
  // `offset`, item kind 150). Not called for a record that is only replaced
  // by its changed version.
  virtual void OnAppointmentRemoved(int32_t offset, const AppointmentRecord& record,
                                    bool to_undo_bin) = 0;

  // A linked appointment (record.linked()) was stored again at `new_offset`
  // under the same itemId; its links are to be told the new location.
  virtual void OnAppointmentMoved(const AppointmentRecord& record, int32_t new_offset) = 0;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_ITEM_REMOVAL_OBSERVER_H_
