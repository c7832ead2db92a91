/*
 * Starts the reminder program beside the organizer and registers it to start with the desktop
 * session. If the program will not start, this is reported and the result is false; if only the
 * registration fails, this is reported and the result stays true.
 */
#include "users/background_reminder.h"

#include "common/string_ids.h"
#include "platform/background_autostart.h"
#include "platform/installation_root.h"

namespace tarvok {

bool IsBackgroundReminderRegistered() {
  return IsBackgroundReminderRegistered(ReminderProgramPath(ExecutableDirectory()),
                                        AutostartEntryPath());
}

bool StartBackgroundReminder(Host& host, const std::string& root) {
  if (!host.StartProgram(kReminderProgram, {})) {
    host.Inform(0, kReminderMissingText);
    return false;
  }
  if (!RegisterBackgroundReminder(ReminderProgramPath(ExecutableDirectory()), root,
                                  AutostartEntryPath())) {
    host.Inform(kStrReminderNotRegistered);
  }
  return true;
}

}  // namespace tarvok
