/*
 * Answers today's date and the time now from the given clock. A date stored by SetFixed overrides
 * the clock's date in Get.
 */
#include "dates/today.h"

namespace tarvok {

int Today::Get(Date* date) const {
  if (fixed_.has_value()) {
    *date = *fixed_;
    return 1;
  }
  LocalDateTime now = clock_.Now();
  *date = Date{now.year, now.month, now.day};
  // The date is stored even when it has no DayNumber; only the result turns to -1.
  return DayNumber(*date) >= 0 ? 1 : -1;
}

TimeOfDay Today::Now(int* second) const {
  LocalDateTime now = clock_.Now();
  // The second comes from the same clock reading as the hour and minute.
  if (second != nullptr) *second = now.second;
  return From24Hour(now.hour, now.minute);
}

int Today::SetFixed(const Date& date) {
  // An impossible date leaves any earlier fixed date in place.
  if (!IsValidDay(date.day, date.month, date.year)) return -1;
  fixed_ = date;
  return 1;
}

int Today::GetFixed(Date* date) const {
  if (!fixed_.has_value()) return -1;
  *date = *fixed_;
  return 1;
}

}  // namespace tarvok
