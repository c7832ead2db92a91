// The background reminder's start with the desktop session: an XDG autostart
// entry, $XDG_CONFIG_HOME/autostart/tarvok-reminder.desktop (or
// ~/.config/autostart/...), whose Exec line names the reminder program and
// the installation it watches.
#ifndef TARVOK_PLATFORM_BACKGROUND_AUTOSTART_H_
#define TARVOK_PLATFORM_BACKGROUND_AUTOSTART_H_

#include <string>

namespace tarvok {

// The background reminder beside the running executable.
inline constexpr char kReminderProgramName[] = "tarvok-reminder";
inline constexpr char kReminderAutostartName[] = "tarvok-reminder.desktop";
// How much of the entry is read when it is tested.
inline constexpr size_t kAutostartReadLimit = 5000;

// The path of the autostart entry; empty when neither $XDG_CONFIG_HOME nor
// $HOME names a directory.
[[nodiscard]] std::string AutostartEntryPath();

// The full path of the reminder program in `directory`.
[[nodiscard]] std::string ReminderProgramPath(const std::string& directory);

// Whether the entry at `entry_path` starts `program_path` with the session:
// true when its first kAutostartReadLimit characters name that path.
[[nodiscard]] bool IsBackgroundReminderRegistered(const std::string& program_path,
                                                  const std::string& entry_path);

// Writes the entry that starts `program_path` for the installation `root`
// with the session (its folder made when missing, the file replaced whole).
// False when it cannot be written.
[[nodiscard]] bool RegisterBackgroundReminder(const std::string& program_path,
                                              const std::string& root,
                                              const std::string& entry_path);

// The text of that entry.
[[nodiscard]] std::string AutostartEntryText(const std::string& program_path,
                                             const std::string& root);

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_BACKGROUND_AUTOSTART_H_
