/*
 * Finds the appointments whose alarms have come and then clears them. CollectAlarms walks the day
 * store from a first day through today, taking all alarms of earlier days and, on today, those not
 * later than now. ClearAlarms rewrites each collected record with kNoAlarm. AlarmCheck binds both
 * to one calendar module. FirstDay takes the last-seen date from the workspace's memory, or from
 * the user registry on the first call. Collect moves that remembered moment forward, and Clear,
 * called after Collect on the same collection, keeps the offsets it could not clear so later
 * collections skip them.
 */
#include "calendar/alarm_check.h"

#include <optional>

#include "calendar/calendar_module.h"
#include "users/user_registry.h"
#include "users/workspace.h"

namespace tarvok {

// Only one hour is borrowed, and the half is left alone. For example, 9:05 with lead 10 gives
// minute -5, then 55 and hour 8, so 8:55. A start of 0:05 after noon gives hour -1, still after
// noon.
TimeOfDay AlarmTime(const TimeOfDay& start, int lead) {
  TimeOfDay alarm = start;
  alarm.minute -= lead;
  if (alarm.minute < 0) {
    alarm.minute += 60;
    alarm.hour -= 1;
  }
  return alarm;
}

AlarmCollection CollectAlarms(AppointmentStore& store, const Date& from, const Date& today,
                              const TimeOfDay& now, size_t limit, const std::set<int32_t>& skip) {
  AlarmCollection collection;
  const int last = DayNumber(today);
  Date day = from;
  // The walk stops at the first negative day number or once it passes today's number.
  for (int n = DayNumber(day); n >= 0 && n <= last; n = NextDay(&day)) {
    const bool is_today = n == last;
    for (const StoredAppointment& appointment : store.ReadDay(day)) {
      const AppointmentRecord& record = appointment.record;
      if (!record.has_alarm() || skip.count(appointment.offset) != 0) continue;
      // On today an alarm is due once its alarm time is not after now. An alarm at 8:55 is due at
      // 8:55 but not at 8:54.
      if (is_today && CompareTimes(AlarmTime(record.start, record.alarm_lead), now) > 0) continue;
      // The limit is tested before adding, so `cut` is set only when one more alarm than the limit
      // was actually found.
      if (collection.alarms.size() >= limit) {
        collection.cut = true;
        return collection;
      }
      collection.alarms.push_back({appointment.offset, day, record.start});
      // Each of today's collected alarms overwrites the sound, so the last one in chain order
      // wins; earlier days leave it at kNoAlarmSoundToPlay.
      if (is_today) collection.sound = record.alarm_sound;
    }
    if (is_today) break;
  }
  return collection;
}

int ClearAlarms(AppointmentStore& store, const std::vector<DueAlarm>& alarms,
                std::vector<int32_t>* failed) {
  // Starts at success and turns to -1 at the first failure, but the loop goes on clearing the
  // rest.
  int result = 1;
  for (const DueAlarm& alarm : alarms) {
    std::optional<AppointmentRecord> record = store.ReadAt(alarm.offset);
    bool cleared = false;
    if (record.has_value()) {
      record->alarm_sound = kNoAlarm;
      // A record that cannot be read counts as a failure, as does any Rewrite result other than 1.
      cleared = store.Rewrite(alarm.offset, *record) == 1;
    }
    if (cleared) continue;
    result = -1;
    if (failed != nullptr) failed->push_back(alarm.offset);
  }
  return result;
}

AlarmCheck::AlarmCheck(CalendarModule& calendar) : calendar_(calendar) {}

Date AlarmCheck::FirstDay(const Date& today) {
  // After the first Collect of a run, the moment is held in memory, and the registry is no longer
  // read.
  LastMoment& last_seen = calendar_.workspace().last_moment();
  Moment moment;
  if (last_seen.remembered().has_value()) {
    moment = *last_seen.remembered();
  } else {
    // Loaded once per run; the registry keeps it between runs.
    const CurrentUser& user = calendar_.workspace().user();
    UserRegistry registry(user.program_directory, calendar_.workspace().fs());
    if (last_seen.Read(registry.LastDate(user.name), registry.LastTime(user.name), &moment) != 1) {
      return today;
    }
  }
  // A negative day number (a date the day store cannot hold) or a date after today makes the walk
  // start today.
  if (DayNumber(moment.date) < 0 || DayNumber(moment.date) > DayNumber(today)) return today;
  return moment.date;
}

AlarmCollection AlarmCheck::Collect() {
  Workspace& workspace = calendar_.workspace();
  Moment now;
  (void)workspace.today().Get(&now.date);  // the workspace checked today when it opened
  now.time = workspace.today().Now();
  AlarmCollection collection = CollectAlarms(calendar_.store(), FirstDay(now.date), now.date,
                                             now.time, kAlarmsPerCheck, shown_but_set_);
  Moment last_seen = now;
  // When the collection was cut, the next check resumes at midnight of the last collected alarm's
  // day. Alarms cleared on that day are not due again, and those that failed are in the skip set.
  if (collection.cut && !collection.alarms.empty()) {
    // The rest starts on the day of the last one collected.
    last_seen = Moment{collection.alarms.back().date, TimeOfDay{}};
  }
  workspace.last_moment().Remember(last_seen);
  return collection;
}

int AlarmCheck::Clear(const AlarmCollection& collection) {
  std::vector<int32_t> failed;
  const int result = ClearAlarms(calendar_.store(), collection.alarms, &failed);
  // The failed offsets join the skip set, so this object never collects them again even though
  // their alarms stay set.
  shown_but_set_.insert(failed.begin(), failed.end());
  return result;
}

}  // namespace tarvok
