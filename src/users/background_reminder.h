// The background reminder as the organizer starts it: "Start Background" of
// the frame and Background of the users dialog start the program beside the
// organizer and set it to start with the desktop session; both are greyed
// while it is set so.
#ifndef TARVOK_USERS_BACKGROUND_REMINDER_H_
#define TARVOK_USERS_BACKGROUND_REMINDER_H_

#include <string>

#include "common/host.h"

namespace tarvok {

// The name the organizer starts it by, and the message when that fails.
inline constexpr char kReminderProgram[] = "tarvok-reminder";
inline constexpr char kReminderMissingText[] = "Cannot find Reminder.exe";

// Whether the reminder beside this executable starts with the session.
[[nodiscard]] bool IsBackgroundReminderRegistered();

// Starts the reminder for the installation `root` and registers it with the
// session. False (the box "Cannot find Reminder.exe" shown) when it cannot
// be started; a registration that fails is said, and the started program
// runs on.
[[nodiscard]] bool StartBackgroundReminder(Host& host, const std::string& root);

}  // namespace tarvok

#endif  // TARVOK_USERS_BACKGROUND_REMINDER_H_
