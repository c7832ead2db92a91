/*
 * Builds the Calendar from the workspace and takes part in the workspace's opening, closing,
 * checking and id bookkeeping. The constructor wires the pieces in member order: the appointment
 * chain list, the store over the day directory and that list, the options on toremin.op, and last
 * the service over all of them and the chooser seat. Open and Close act only on the steps that
 * concern the calendar and let every other step pass. The id and problem queries each scan the day
 * directory afresh rather than keeping state.
 */
#include "calendar/calendar_module.h"

#include <algorithm>

#include "calendar/appointment_check.h"
#include "calendar/appointment_kind.h"
#include "daystore/highest_id.h"
#include "users/option_file.h"

namespace tarvok {

// Members are initialized in declaration order, which builds list_, store_, options_ and chooser_
// before service_, the one member that refers to all of them.
CalendarModule::CalendarModule(Workspace& workspace)
    : workspace_(workspace),
      list_(kAppointmentKind),
      store_(workspace.day_directory(), list_),
      options_(workspace.fs(), workspace.Path(WorkspaceFile::kToreminOp)),
      service_(store_, workspace.id_pool(), options_, workspace.today(), workspace.host(),
               chooser_) {}

void CalendarModule::Open(OpenStep step) {
  switch (step) {
    case OpenStep::kModuleDates:
      // The shown date starts as the workspace's opening day and is changed later through date().
      date_ = workspace_.opened_on();
      break;
    case OpenStep::kAppointmentList:
      // The list is set up on the day directory's file, so that directory must already be open at
      // this step.
      list_.Setup(*workspace_.day_directory().file());
      break;
    case OpenStep::kOptionFiles:
      // A file that cannot be made now is tried again when the options are
      // read, which fall back on the defaults meanwhile.
      (void)EnsureOptionFile(workspace_.fs(), workspace_.Path(WorkspaceFile::kToreminOp),
                             kCalendarOptions);
      break;
    default:
      break;
  }
}

void CalendarModule::Close(CloseStep step) {
  if (step == CloseStep::kAppointmentList) list_.Close();
}

std::vector<const RecordKind*> CalendarModule::RecordKinds() const { return {&kAppointmentKind}; }

void CalendarModule::CheckOpen(std::vector<std::string>* problems) {
  // The appointment check also reads the workspace's unique-id file besides the day directory.
  for (std::string& line : CheckAppointments(workspace_.day_directory(), workspace_.fs(),
                                             workspace_.Path(WorkspaceFile::kUniqueFl))) {
    problems->push_back(std::move(line));
  }
  for (std::string& line : CheckOptionFile(
           workspace_.fs(), workspace_.Path(WorkspaceFile::kToreminOp), kCalendarOptions)) {
    problems->push_back(std::move(line));
  }
}

std::optional<int32_t> CalendarModule::HighestIdInUse() {
  // An occurrence holds two ids from the pool: its own and its series'.
  std::optional<int32_t> items = HighestIdInChains(workspace_.day_directory(), kAppointmentKind,
                                                   AppointmentRecord::kItemIdOffset);
  std::optional<int32_t> series = HighestIdInChains(workspace_.day_directory(), kAppointmentKind,
                                                    AppointmentRecord::kSeriesIdOffset);
  // If either scan yields nothing, the answer is nullopt rather than the other scan's value.
  if (!items || !series) return std::nullopt;
  // The larger of the two ids is the highest one this module holds.
  return std::max(*items, *series);
}

}  // namespace tarvok
