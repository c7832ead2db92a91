// The Calendar as one unit over a user's Workspace: the appointment chains,
// the Calendar options (toremin.op), the CalendarService, and the date the
// Calendar shows. The day page, the batch interface, the tests and the
// benchmarks all build on it; nothing else wires the calendar.
//
// The clash dialog is a seam of its own: whoever asks the user (the day page,
// the batch interface's --on-clash, a test script) sets a ConflictChooser;
// while none is set, every clash is cancelled.
#ifndef TARVOK_CALENDAR_CALENDAR_MODULE_H_
#define TARVOK_CALENDAR_CALENDAR_MODULE_H_

#include <string>
#include <vector>

#include "calendar/appointment_store.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_service.h"
#include "calendar/conflict_chooser.h"
#include "daystore/chain_list.h"
#include "users/workspace.h"
#include "users/workspace_module.h"

namespace tarvok {

class CalendarModule final : public WorkspaceModule {
 public:
  explicit CalendarModule(Workspace& workspace);

  [[nodiscard]] const char* name() const override { return "calendar"; }
  void Open(OpenStep step) override;
  void Close(CloseStep step) override;
  std::optional<int32_t> HighestIdInUse() override;
  [[nodiscard]] std::vector<const RecordKind*> RecordKinds() const override;
  void CheckOpen(std::vector<std::string>* problems) override;

  // The clash dialog; null: every clash is cancelled. The chooser must outlive
  // its use, or be taken back with set_chooser(nullptr).
  void set_chooser(ConflictChooser* chooser) { chooser_.target = chooser; }

  [[nodiscard]] ChainList& list() { return list_; }
  [[nodiscard]] AppointmentStore& store() { return store_; }
  [[nodiscard]] CalendarOptions& options() { return options_; }
  [[nodiscard]] CalendarService& service() { return service_; }
  [[nodiscard]] Workspace& workspace() { return workspace_; }

  // The date the Calendar shows: today when the data is opened.
  [[nodiscard]] Date& date() { return date_; }

 private:
  // Hands a clash to the chooser set, or cancels it.
  struct ChooserSeat final : ConflictChooser {
    [[nodiscard]] ConflictAnswer AskConflict(bool skip_allowed, const Date& date,
                                             const TimeOfDay& wanted,
                                             const std::vector<TimeEntry>& free_times) override {
      if (target == nullptr) return {};
      return target->AskConflict(skip_allowed, date, wanted, free_times);
    }
    ConflictChooser* target = nullptr;
  };

  Workspace& workspace_;
  ChainList list_;
  AppointmentStore store_;
  CalendarOptions options_;
  ChooserSeat chooser_;
  CalendarService service_;
  Date date_;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_CALENDAR_MODULE_H_
