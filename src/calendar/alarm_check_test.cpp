/*
 * Tests the alarm check on a calendar fixture whose today is Monday 3 June 1996. They cover the
 * lead arithmetic of AlarmTime, the cut-off of CollectAlarms at now, and AlarmCheck reading the
 * last-seen moment from the user registry. They also cover splitting a collection that is over the
 * limit over several checks, and a failing write injected by FaultyFileSystem.
 */
#include "calendar/alarm_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/appointment_record.h"
#include "calendar/calendar_module.h"
#include "daystore/chain_check.h"
#include "testing/calendar_testing.h"
#include "testing/faulty_file_system.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

constexpr Date kSunday{1996, 6, 2};
constexpr Date kMonday{1996, 6, 3};  // the fixture's today

class AlarmCheckTest : public CalendarFixture {
 protected:
  // An appointment at hour24:minute on `date` with an alarm.
  int32_t AddAlarm(const Date& date, int hour24, int minute, int lead, int sound = 3) {
    AppointmentRecord record;
    record.date = date;
    record.start = record.end = From24Hour(hour24, minute);
    record.alarm_sound = sound;
    record.alarm_lead = lead;
    record.item_id = ids_.NewId();
    int32_t offset = -1;
    EXPECT_EQ(store_.Insert(record, "meeting " + std::to_string(hour24), &offset), 1);
    return offset;
  }

  // Only the time changes; the date stays at the fixture's Monday.
  void Now(int hour24, int minute) { clock_.Set({1996, 6, 3, hour24, minute, 0}); }

  // The stored alarm sounds of the day, in chain order.
  std::vector<int> Sounds(const Date& date) {
    std::vector<int> sounds;
    for (const StoredAppointment& a : store_.ReadDay(date)) sounds.push_back(a.record.alarm_sound);
    return sounds;
  }

  // Writes the fixture user's last moment into the registry as day-month-year and hour:minute
  // text, which the first Collect of a fresh AlarmCheck reads.
  void LastSeen(const std::string& date, const std::string& time) {
    ASSERT_TRUE(UserRegistry(dir_.path()).WriteLastMoment("Ann", date, time));
  }
};

TEST(AlarmTimeTest, TheLeadBorrowsAnHourAndKeepsTheHalf) {
  struct Case {
    TimeOfDay start;
    int lead;
    TimeOfDay alarm;
  } cases[] = {
      {{9, 5, kBeforeNoon}, 10, {8, 55, kBeforeNoon}},
      {{9, 30, kBeforeNoon}, 0, {9, 30, kBeforeNoon}},
      {{9, 59, kBeforeNoon}, 59, {9, 0, kBeforeNoon}},
      {{0, 5, kAfterNoon}, 10, {-1, 55, kAfterNoon}},  // still after any morning time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.hour << ":" << c.start.minute << " lead " << c.lead);
    EXPECT_EQ(AlarmTime(c.start, c.lead), c.alarm);
  }
  // Hour -1 after noon still compares as later than 11:59 before noon.
  EXPECT_GT(CompareTimes(AlarmTime({0, 5, kAfterNoon}, 10), {11, 59, kBeforeNoon}), 0);
}

// The first alarm rings at 8:55 (9:05 less 10) with sound 5, the second at 11:00 with sound 4. So
// 8:54 gives none, 8:55 and 10:59 give one, and 11:00 gives both, with sound 4 last.
TEST_F(AlarmCheckTest, TodaysAlarmIsDueAtItsAlarmTimeNotBefore) {
  AddAlarm(kMonday, 9, 5, 10, 5);
  AddAlarm(kMonday, 11, 0, 0, 4);
  struct Case {
    int hour, minute;
    size_t due;
  } cases[] = {{8, 54, 0}, {8, 55, 1}, {10, 59, 1}, {11, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
    AlarmCollection due = CollectAlarms(store_, kMonday, kMonday, From24Hour(c.hour, c.minute));
    EXPECT_EQ(due.alarms.size(), c.due);
    // The sound is the last of today's collected alarms.
    EXPECT_EQ(due.sound, c.due == 0 ? kNoAlarmSoundToPlay : c.due == 1 ? 5 : 4);
  }
}

// Starts from the last-seen Sunday. Earlier days are taken whole, so the 23:30 alarm after the
// 23:10 last-seen time is collected. The 9:00 appointment with lead 5 rings at 8:55, and the 12:00
// one is not yet due.
TEST_F(AlarmCheckTest, FirstCheckOfARunCollectsWhatWasDueSinceTheLastRunAndClearsIt) {
  LastSeen("2-6-1996", "23:10");
  const int32_t yesterday = AddAlarm(kSunday, 8, 0, 0, 7);
  AddAlarm(kSunday, 23, 30, 0, kAlarmNoSound);  // after the last-seen time: still collected
  AddAlarm(kMonday, 9, 0, 5, 6);
  AddAlarm(kMonday, 12, 0, 0, 3);  // not yet
  Now(9, 0);

  AlarmCheck check(calendar_);
  AlarmCollection due = check.Collect();
  ASSERT_EQ(due.alarms.size(), 3u);
  EXPECT_EQ(due.alarms[0].offset, yesterday);
  EXPECT_EQ(due.alarms[0].date, kSunday);
  EXPECT_EQ(due.alarms[2].start, From24Hour(9, 0));
  EXPECT_EQ(due.sound, 6);  // yesterday's alarms do not choose the sound
  ASSERT_EQ(check.Clear(due), 1);
  EXPECT_EQ(Sounds(kSunday), (std::vector<int>{kNoAlarm, kNoAlarm}));
  EXPECT_EQ(Sounds(kMonday), (std::vector<int>{kNoAlarm, 3}));
  EXPECT_EQ(workspace_.last_moment().remembered(), (Moment{kMonday, From24Hour(9, 0)}));

  // Later checks cover today only and never collect a cleared alarm again.
  EXPECT_TRUE(check.Collect().alarms.empty());
  // Memory now starts the walk at Monday, so a new Sunday alarm is never read. At noon the 12:00
  // alarm becomes due.
  AddAlarm(kSunday, 10, 0, 0);
  Now(12, 0);
  AlarmCollection noon = check.Collect();
  ASSERT_EQ(noon.alarms.size(), 1u);
  EXPECT_EQ(noon.alarms[0].date, kMonday);
}

TEST_F(AlarmCheckTest, ALastSeenMomentThatCannotBeUsedStartsAtToday) {
  AddAlarm(kSunday, 8, 0, 0);
  Now(9, 0);
  // 31 February cannot be read as a date, and 4 June lies after today. Either way the walk starts
  // today and misses Sunday's alarm.
  for (const auto& [date, time] : {std::pair{"31-2-1996", "8:0"}, std::pair{"4-6-1996", "8:0"}}) {
    SCOPED_TRACE(date);
    // The workspace writes its moment back when it closes, so the test's moment is written after
    // the close, where the fresh workspace will read it.
    workspace_.Close();  // the organizer's next run
    LastSeen(date, time);
    Workspace fresh(UserIn(dir_.path()), LocalFileSystem(), host_, today_);
    CalendarModule& calendar = AddModuleTo<CalendarModule>(fresh);
    fresh.Open();
    AlarmCheck check(calendar);
    EXPECT_TRUE(check.Collect().alarms.empty());
    fresh.Close();
  }
}

// The hour is slot / 12 and the minute slot % 12 * 5, which gives 288 alarms a day on each of
// three past days, 864 in all, every one due. The first check takes 499 and is cut; the second
// takes the remaining 365.
TEST_F(AlarmCheckTest, MoreThanOneCheckHoldsAreLeftForTheFollowingChecks) {
  // 288 alarms on each of three days, all due at the first check.
  LastSeen("31-5-1996", "8:0");
  for (const Date& day : {Date{1996, 5, 31}, Date{1996, 6, 1}, kSunday}) {
    for (int slot = 0; slot < kSlotsPerDay; ++slot) AddAlarm(day, slot / 12, slot % 12 * 5, 0);
  }
  Now(9, 0);
  AlarmCheck check(calendar_);
  size_t total = 0;
  // The first check's 499 alarms are 288 from 31 May and 211 from 1 June. The second check
  // therefore restarts on 1 June and does not find the cleared ones again.
  for (size_t expected : {kAlarmsPerCheck, 3 * 288 - kAlarmsPerCheck}) {
    AlarmCollection due = check.Collect();
    ASSERT_EQ(due.alarms.size(), expected);
    EXPECT_EQ(due.cut, expected == kAlarmsPerCheck);
    ASSERT_EQ(check.Clear(due), 1);
    total += due.alarms.size();
  }
  EXPECT_EQ(total, 3u * 288);
  EXPECT_TRUE(check.Collect().alarms.empty());
}

// A file system that fails one write leaves the first alarm set. The result is -1, yet the next
// Collect is empty because the failed offset is skipped, and the day store's chains still pass the
// chain check.
TEST(AlarmCheckFaultsTest, AnAlarmThatCannotBeClearedStaysSetAndIsShownOnce) {
  TempDir dir;
  FaultyFileSystem fs;
  ScriptedHost host;
  FixedClock clock({1996, 6, 3, 9, 0, 0});
  Today today(clock);
  Workspace workspace(UserIn(dir.path()), fs, host, today);
  CalendarModule& calendar = AddModuleTo<CalendarModule>(workspace);
  workspace.Open();
  for (int hour : {7, 8}) {
    AppointmentRecord record;
    record.date = {1996, 6, 3};
    record.start = record.end = From24Hour(hour, 0);
    record.alarm_sound = 3;
    record.item_id = workspace.id_pool().NewId();
    ASSERT_EQ(calendar.store().Insert(record, "x"), 1);
  }
  AlarmCheck check(calendar);
  AlarmCollection due = check.Collect();
  ASSERT_EQ(due.alarms.size(), 2u);
  fs.FailAt(1);
  EXPECT_EQ(check.Clear(due), -1);
  ASSERT_TRUE(fs.fired());
  std::vector<int> sounds;
  for (const StoredAppointment& a : calendar.store().ReadDay({1996, 6, 3}))
    sounds.push_back(a.record.alarm_sound);
  EXPECT_EQ(sounds, (std::vector<int>{3, kNoAlarm}));  // the first write failed, the second went on
  EXPECT_TRUE(check.Collect().alarms.empty());
  EXPECT_TRUE(CheckDayStore(workspace.day_directory(), workspace.RecordKinds()).empty());
}

}  // namespace
}  // namespace tarvok
