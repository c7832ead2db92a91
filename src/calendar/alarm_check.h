// The alarm check: which appointments' alarms have come, from the day the
// check last ran through today, and the clearing of those alarms once they
// were shown, so that an alarm sounds once.
//
// The frame runs it on every main tick; the batch interface runs one check
// for a given moment; the background reminder runs it for users whose data
// is not in use. Each shows the collected alarms its own way, then clears
// them.
//
//   AlarmCheck check(calendar);
//   AlarmCollection due = check.Collect();
//   ... show due.alarms, play due.sound ...
//   if (check.Clear(due) != 1) ... tell that an alarm stayed set ...
#ifndef TARVOK_CALENDAR_ALARM_CHECK_H_
#define TARVOK_CALENDAR_ALARM_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "calendar/appointment_store.h"
#include "dates/date.h"
#include "dates/time_slot.h"
#include "users/last_moment.h"

namespace tarvok {

class CalendarModule;

// The alarm table of one check holds 500 entries; a check collects at most
// 499 and leaves the rest for the following checks.
inline constexpr size_t kAlarmTableSize = 500;
inline constexpr size_t kAlarmsPerCheck = kAlarmTableSize - 1;

// No sound to play.
inline constexpr int kNoAlarmSoundToPlay = -1;

// One collected alarm.
struct DueAlarm {
  int32_t offset = -1;  // of the appointment's StoredRecord
  Date date;
  TimeOfDay start;
};

struct AlarmCollection {
  std::vector<DueAlarm> alarms;
  // The sound of the last alarm of today that was collected (earlier days do
  // not change it); kNoAlarmSoundToPlay when none.
  int sound = kNoAlarmSoundToPlay;
  // More alarms were due than one check holds.
  bool cut = false;
};

// When the alarm of an appointment starting at `start` rings: `lead` minutes
// earlier. Minutes below 0 borrow an hour (the half stays as it is).
[[nodiscard]] TimeOfDay AlarmTime(const TimeOfDay& start, int lead);

// Collects, day by day from `from` through `today` in chain order, every
// appointment with an alarm: all of an earlier day, on today those whose
// alarm time is not later than `now`. At most `limit` are collected; the
// records at the offsets in `skip` are passed over.
[[nodiscard]] AlarmCollection CollectAlarms(AppointmentStore& store, const Date& from,
                                            const Date& today, const TimeOfDay& now,
                                            size_t limit = kAlarmsPerCheck,
                                            const std::set<int32_t>& skip = {});

// Sets the alarm of each collected appointment to "no alarm" in its stored
// fixed part. Goes on past a failure; 1 when all were cleared, else -1 (the
// offsets that stayed set in *failed, when given).
[[nodiscard]] int ClearAlarms(AppointmentStore& store, const std::vector<DueAlarm>& alarms,
                              std::vector<int32_t>* failed = nullptr);

// The check of one run of the organizer over the calendar of a workspace:
// today and now come from the workspace, the last-seen moment from the user
// registry at the first check and from memory afterwards (the workspace
// writes it back when it closes).
class AlarmCheck {
 public:
  explicit AlarmCheck(CalendarModule& calendar);

  // Collects what is due since the last-seen moment and moves that moment to
  // now (or, when the collection was cut, to the day it was cut on, so that
  // the following checks collect the rest).
  [[nodiscard]] AlarmCollection Collect();

  // Clears the collected alarms. An alarm that could not be cleared is not
  // collected again by this check object, so it is shown once. 1, or -1 when
  // any stayed set.
  [[nodiscard]] int Clear(const AlarmCollection& collection);

 private:
  // The day the collection starts on: the last-seen date, or today when that
  // cannot be read or lies after today.
  [[nodiscard]] Date FirstDay(const Date& today);

  CalendarModule& calendar_;
  std::set<int32_t> shown_but_set_;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_ALARM_CHECK_H_
