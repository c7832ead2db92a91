/*
 * Tests ReminderDuty on real files in a temporary installation with two registered users and a
 * clock fixed at 09:00 on the fixture's date. Alarms are written through the same Workspace and
 * modules the organizer uses. The duty's notices are then checked: what failed delivery leaves
 * set, how a password and the Sound setting shape the notices, and how an open workspace keeps the
 * duty away from a user.
 */
#include "reminder_duty.h"

#include <gtest/gtest.h>

#include <memory>

#include "calendar/appointment_store.h"
#include "calendar/calendar_module.h"
#include "dates/today.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "shell/module_list.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/current_user.h"
#include "users/password_file.h"
#include "users/user_registry.h"
#include "users/user_settings.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// This is the clock's date in the fixture. Alarms at 8 and 9 are therefore already due at 09:00,
// while one at 12 waits until the clock is moved.
constexpr Date kMonday{1996, 6, 3};

class ReminderDutyTest : public ::testing::Test {
 protected:
  // Registers both users with ids 1 and 2 and creates their empty directories. Their workspace
  // files come into being on the first Open.
  ReminderDutyTest() : clock_(LocalDateTime{1996, 6, 3, 9, 0, 0}) {
    UserRegistry registry(root_.path());
    EXPECT_TRUE(registry.CreateIfMissing());
    EXPECT_TRUE(registry.AddUser(1, "Ann"));
    EXPECT_TRUE(registry.AddUser(2, "Bo"));
    for (const char* name : {"Ann", "Bo"})
      EXPECT_TRUE(LocalFileSystem().MakeDirectory(root_.File(name)));
  }

  // Opens the user's data as the organizer would; closed when reset.
  std::unique_ptr<Workspace> Open(const std::string& name) {
    // While the returned pointer lives, that user's data counts as in use. The duty skips such a
    // user.
    auto workspace = std::make_unique<Workspace>(MakeCurrentUser(root_.path(), name),
                                                 LocalFileSystem(), host_, today_);
    AddModules(*workspace);
    workspace->Open();
    return workspace;
  }

  // Inserts one appointment on the fixture's date, starting and ending at hour:00, with the given
  // alarm sound. The workspace is closed when this function returns, so the alarm is on disk
  // before any duty check.
  void AddAlarm(const std::string& name, int hour, const std::string& text, int sound = 5) {
    std::unique_ptr<Workspace> workspace = Open(name);
    AppointmentRecord record;
    record.date = kMonday;
    record.start = record.end = From24Hour(hour, 0);
    record.alarm_sound = sound;
    record.item_id = workspace->id_pool().NewId();
    ASSERT_EQ(workspace->Find<CalendarModule>()->store().Insert(record, text), 1);
  }

  TempDir root_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_{clock_};
};

TEST_F(ReminderDutyTest, DueAlarmsOfUsersWhoseDataIsFreeAreNoticedOnce) {
  AddAlarm("Ann", 8, "Dentist\nbring the card");
  AddAlarm("Ann", 9, "Call Bo", 6);
  AddAlarm("Ann", 12, "Lunch");
  AddAlarm("Bo", 8, "Secret meeting");
  ASSERT_TRUE(SetPassword(LocalFileSystem(), host_, root_.File("Bo"), "pw"));
  {
    std::unique_ptr<Workspace> bo = Open("Bo");
    ASSERT_TRUE(bo->settings().SetSound(false));
  }

  ReminderDuty duty(root_.path(), LocalFileSystem(), host_, clock_);
  // While no notice can be shown, the alarms stay set.
  auto nobody = [](const ReminderNotice&) { return false; };
  auto shown = [](const ReminderNotice&) { return true; };
  // Ann's alarms at 8:00 and 9:00 give two notices. Bo, who has a password, gets one. Because
  // delivery fails, nothing is cleared, and the next check returns the same three.
  EXPECT_EQ(duty.CheckAll(nobody).size(), 3u);
  std::vector<ReminderNotice> notices = duty.CheckAll(shown);
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0].summary, "Alarm ! - Ann");
  // The newline in the appointment text becomes a space. The date is written day first.
  EXPECT_EQ(notices[0].body, "- 3/6/1996 - [ 08:00 ]  Dentist bring the card");
  EXPECT_EQ(notices[0].sound, -1);
  EXPECT_EQ(notices[1].sound, 6);  // the check's sound, with the user's last notice
  EXPECT_EQ(notices[2].body, "An alarm of Bo is due.");  // never the text of a password user
  EXPECT_EQ(notices[2].sound, -1);                       // Bo's Sound setting is off
  // A third check finds nothing, because the previous check cleared the alarms it delivered and
  // moved the last-seen moment.
  EXPECT_TRUE(duty.CheckAll(shown).empty());
  // The moment written to the registry reads as hour:minute without zero padding.
  EXPECT_EQ(UserRegistry(root_.path()).LastTime("Ann"), "9:0");

  // While the organizer has Ann's data open, Ann's alarms are its own.
  clock_.Set({1996, 6, 3, 12, 0, 0});
  {
    std::unique_ptr<Workspace> organizer = Open("Ann");
    // Ann is skipped because her data is open. Bo has nothing new, so the check is empty.
    EXPECT_TRUE(duty.CheckAll(shown).empty());
  }
  // Once the organizer's workspace is closed, Ann is checked again, and the lunch alarm at 12:00
  // is now due.
  notices = duty.CheckAll(shown);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].body, "- 3/6/1996 - [ 12:00 ]  Lunch");
}

}  // namespace
}  // namespace tarvok
