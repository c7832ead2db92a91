/*
 * Writes and checks the XDG autostart entry that starts the background reminder with the desktop
 * session. AutostartEntryPath finds where the entry lives, and AutostartEntryText builds its
 * lines, with an Exec line that passes TARVOK_ROOT through env and then runs the program.
 * RegisterBackgroundReminder writes that text to a temporary file and renames it over the entry.
 * IsBackgroundReminderRegistered reads back the start of an existing entry to look for the program
 * path.
 */
#include "platform/background_autostart.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tarvok {
namespace {

// An argument of an Exec line: quoted, with the characters the desktop
// entry format reserves inside quotes escaped.
std::string ExecArgument(const std::string& text) {
  // Each reserved character gets a backslash, so a$b becomes "a\$b" with its quotes.
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string AutostartEntryPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A value that does not start with '/' is treated as unset, and HOME is tried instead.
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::string(home) + "/.config";
  } else {
    // The empty result makes both IsBackgroundReminderRegistered and RegisterBackgroundReminder
    // return false.
    return {};
  }
  return base + "/autostart/" + kReminderAutostartName;
}

std::string ReminderProgramPath(const std::string& directory) {
  return directory + "/" + kReminderProgramName;
}

bool IsBackgroundReminderRegistered(const std::string& program_path,
                                    const std::string& entry_path) {
  if (entry_path.empty() || program_path.empty()) return false;
  std::ifstream in(entry_path, std::ios::binary);
  if (!in) return false;
  std::string text(kAutostartReadLimit, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // gcount trims the buffer for a shorter file, and a path that crosses the read limit is not
  // found.
  text.resize(static_cast<size_t>(in.gcount()));
  return text.find(program_path) != std::string::npos;
}

std::string AutostartEntryText(const std::string& program_path, const std::string& root) {
  // Running through env sets TARVOK_ROOT, which InstallationRoot reads in the reminder to find the
  // installation it watches.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Tarvok Background Reminder\n"
         "Comment=Raises the alarms of the organizer's users while it is closed\n"
         "Exec=env " +
         ExecArgument("TARVOK_ROOT=" + root) + " " + ExecArgument(program_path) +
         "\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "X-GNOME-Autostart-enabled=true\n";
}

bool RegisterBackgroundReminder(const std::string& program_path, const std::string& root,
                                const std::string& entry_path) {
  if (entry_path.empty()) return false;
  const std::filesystem::path path(entry_path);
  std::error_code error;
  // With an error_code, failure is reported instead of thrown, and a folder that already exists is
  // no error.
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return false;
  // The temporary file sits beside the entry, so the rename stays on one file system and the entry
  // is replaced whole.
  const std::string temporary = entry_path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const std::string text = AutostartEntryText(program_path, root);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing first makes any buffered write failure show in the stream state; the file is closed
    // at the end of this block, before the rename.
    out.flush();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), entry_path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace tarvok
