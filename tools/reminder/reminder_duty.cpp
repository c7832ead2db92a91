#include "reminder_duty.h"

#include <exception>
#include <optional>
#include <utility>

#include "calendar/alarm_check.h"
#include "calendar/appointment_store.h"
#include "calendar/calendar_module.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "dates/date_text.h"
#include "dates/time_text.h"
#include "dates/today.h"
#include "shell/module_list.h"
#include "users/current_user.h"
#include "users/password_file.h"
#include "users/sample_user.h"
#include "users/user_registry.h"
#include "users/user_settings.h"
#include "users/workspace.h"
#include "users/workspace_files.h"

namespace tarvok {
namespace {

// The notice's body: the alarm's line and its text on one line.
std::string NoticeBody(const DueAlarm& alarm, const std::string& text) {
  std::string one_line = text;
  for (char& c : one_line) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return Format("- %s - [ %s ]  %s", ShortDateText(DateOrder::kDayFirst, alarm.date).c_str(),
                TimeText(ClockStyle::k24Hour, alarm.start).c_str(), one_line.c_str());
}

}  // namespace

ReminderDuty::ReminderDuty(std::string root, FileSystem& fs, Host& host, const Clock& clock)
    : root_(std::move(root)), fs_(fs), host_(host), clock_(clock) {}

std::vector<ReminderNotice> ReminderDuty::CheckAll(const Deliver& deliver) {
  std::vector<ReminderNotice> notices;
  UserRegistry registry(root_, fs_);
  std::optional<std::vector<RegisteredUser>> users = registry.ReadUsers();
  if (!users) return notices;  // busy or missing: the next check tries again
  for (const RegisteredUser& user : *users) {
    try {
      CheckUser(user.name, deliver, &notices);
    } catch (const std::exception& error) {
      // A user whose data cannot be opened is tried again at the next check.
      last_seen_.erase(user.name);
    }
  }
  return notices;
}

void ReminderDuty::CheckUser(const std::string& name, const Deliver& deliver,
                             std::vector<ReminderNotice>* all) {
  const CurrentUser user = MakeCurrentUser(root_, name);
  if (!fs_.IsDirectory(user.directory) || !fs_.Exists(JoinPath(user.directory, kDayStoreFileName)))
    return;
  if (IsDatabaseInUse(fs_, user.directory)) {
    last_seen_.erase(name);
    return;
  }
  Today today(clock_);
  (void)FixTodayForSampleUser(name, today);
  Workspace workspace(user, fs_, host_, today);
  AddModules(workspace);
  workspace.Open();
  CalendarModule* calendar = workspace.Find<CalendarModule>();
  if (calendar == nullptr) return;
  std::optional<Moment> before;
  if (auto seen = last_seen_.find(name); seen != last_seen_.end()) {
    before = seen->second;
    workspace.last_moment().Remember(seen->second);
  }

  AlarmCheck check(*calendar);
  AlarmCollection due = check.Collect();
  last_seen_[name] = *workspace.last_moment().remembered();
  if (due.alarms.empty()) return;

  std::vector<ReminderNotice> notices;
  const std::string summary = Format("Alarm ! - %s", name.c_str());
  if (HasPassword(fs_, user.directory)) {
    // Whoever sits at the desktop learns only that the user has an alarm.
    notices.push_back({name, summary, Format("An alarm of %s is due.", name.c_str())});
  } else {
    for (const DueAlarm& alarm : due.alarms) {
      std::optional<StoredAppointment> found = calendar->store().FindAt(alarm.date, alarm.start);
      notices.push_back({name, summary, NoticeBody(alarm, found ? found->text : std::string())});
    }
  }
  if (due.sound != kNoAlarmSoundToPlay && workspace.settings().SoundOn())
    notices.back().sound = due.sound;
  bool delivered = true;
  for (const ReminderNotice& notice : notices) delivered &= deliver(notice);
  all->insert(all->end(), notices.begin(), notices.end());
  if (!delivered) {
    // Nobody saw them: they stay set, and the next check starts where this one did.
    if (before) {
      last_seen_[name] = *before;
    } else {
      last_seen_.erase(name);
    }
    return;
  }
  if (check.Clear(due) != 1) host_.Inform(kStrAlarmNotCleared);
  (void)workspace.RecordLastMoment();  // a failure was said; the next check writes again
}

}  // namespace tarvok
