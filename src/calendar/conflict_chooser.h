// The clash dialog ("Conflicting Appointment") as the core sees it: when an
// appointment is to be stored where another one starts, the user may pick a
// free time of that day, skip this occurrence (only while a series is being
// stored) or cancel. The Qt dialog implements it; tests and the batch
// interface script it.
#ifndef TARVOK_CALENDAR_CONFLICT_CHOOSER_H_
#define TARVOK_CALENDAR_CONFLICT_CHOOSER_H_

#include <vector>

#include "calendar/calendar_options.h"
#include "dates/date.h"
#include "dates/time_slot.h"

namespace tarvok {

// The dialog's results.
inline constexpr int kConflictCancel = 0;
inline constexpr int kConflictChosen = 201;  // a free time was picked
inline constexpr int kConflictSkip = 204;    // control 1011, only while skipping is allowed

struct ConflictAnswer {
  int result = kConflictCancel;
  TimeOfDay chosen;  // with kConflictChosen: one of the offered free times
};

class ConflictChooser {
 public:
  virtual ~ConflictChooser() = default;

  // `wanted` is the start time that clashed on `date`; `free_times` the day's
  // free times (FreeTimeList). A chosen time outside `free_times` and Skip
  // when `skip_allowed` is false count as Cancel.
  [[nodiscard]] virtual ConflictAnswer AskConflict(bool skip_allowed, const Date& date,
                                                   const TimeOfDay& wanted,
                                                   const std::vector<TimeEntry>& free_times) = 0;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_CONFLICT_CHOOSER_H_
