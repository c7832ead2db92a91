// Today's date and the time now, with the fixed today of a run.
//
// A fixed today, once set, replaces the clock's date for the rest of the run
// (the sample user works on a fixed day). The object is owned by the caller;
// it reads the clock it was given on every question.
#ifndef TARVOK_DATES_TODAY_H_
#define TARVOK_DATES_TODAY_H_

#include <optional>

#include "dates/date.h"
#include "dates/time_slot.h"
#include "platform/clock.h"

namespace tarvok {

// The day the sample user "Example" always sees.
inline constexpr Date kSampleUserToday{1996, 6, 3};

class Today {
 public:
  explicit Today(const Clock& clock) : clock_(clock) {}

  // Stores today in *date: the fixed today when set (without any range
  // check), else the clock's local date. 1, or -1 when the clock's date has no
  // DayNumber (*date is filled all the same).
  [[nodiscard]] int Get(Date* date) const;

  // The local time in 12-hour form; the second in *second when given.
  [[nodiscard]] TimeOfDay Now(int* second = nullptr) const;

  // Fixes today for the rest of the run; -1 (nothing changed) for a date that
  // does not exist.
  [[nodiscard]] int SetFixed(const Date& date);
  // 1 and the fixed date, or -1 when none is set.
  [[nodiscard]] int GetFixed(Date* date) const;

  [[nodiscard]] const Clock& clock() const { return clock_; }

 private:
  const Clock& clock_;
  std::optional<Date> fixed_;
};

}  // namespace tarvok

#endif  // TARVOK_DATES_TODAY_H_
