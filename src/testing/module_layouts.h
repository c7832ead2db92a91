// The stored layouts of every module (their record kinds and option files),
// for the tests of the engines, which know them only by their shape.
#ifndef TARVOK_TESTING_MODULE_LAYOUTS_H_
#define TARVOK_TESTING_MODULE_LAYOUTS_H_

#include <vector>

#include "address/address_layout.h"
#include "anniversary/anniversary_layout.h"
#include "calendar/appointment_kind.h"
#include "calendar/calendar_options.h"
#include "daystore/record_kind.h"
#include "links/links_layout.h"
#include "notes/notes_layout.h"
#include "planner/planner_layout.h"
#include "todo/todo_layout.h"

namespace tarvok {

inline const std::vector<const RecordKind*>& AllRecordKinds() {
  static const std::vector<const RecordKind*> kinds = {
      &kAppointmentKind, &kTodoDayKind,  &kTodoMonthKind,   &kPlannerKind,
      &kAnniversaryKind, &kNoteTextKind, &kLinkProjectKind,
  };
  return kinds;
}

}  // namespace tarvok

#endif  // TARVOK_TESTING_MODULE_LAYOUTS_H_
