/*
 * Reads the system time and converts it with localtime_r into local calendar fields, which stay in
 * the ranges LocalDateTime notes.
 */
#include "platform/clock.h"

#include <ctime>

namespace tarvok {

LocalDateTime SystemClock::Now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  LocalDateTime now;
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  now.year = local.tm_year + 1900;
  now.month = local.tm_mon + 1;
  now.day = local.tm_mday;
  now.hour = local.tm_hour;
  now.minute = local.tm_min;
  now.second = local.tm_sec;
  return now;
}

}  // namespace tarvok
