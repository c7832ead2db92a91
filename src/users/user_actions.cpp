#include "users/user_actions.h"

#include "common/format.h"
#include "common/string_table.h"
#include "users/current_user.h"
#include "users/password_file.h"
#include "common/string_ids.h"
#include "users/user_registry.h"
#include "users/workspace_files.h"

namespace tarvok {
namespace {

// The password asked once before acting for a user: done when the user has
// none or typed it right; nothing for Cancel; message 1050 for a wrong text.
DialogOutcome AskUserPassword(FileSystem& fs, Host& host, const std::string& user_directory,
                              const PasswordPrompt& ask) {
  if (!HasPassword(fs, user_directory)) return {true, 0};
  std::optional<std::string> typed = ask ? ask() : std::nullopt;
  if (!typed) return {};
  if (!CheckPassword(fs, host, user_directory, *typed)) {
    host.Inform(kStrIncorrectPassword);
    return {false, kStrIncorrectPassword};
  }
  return {true, 0};
}

}  // namespace

DialogOutcome CheckUserStart(FileSystem& fs, Host& host, const std::string& user_directory,
                             const PasswordPrompt& ask) {
  if (IsDatabaseInUse(fs, user_directory)) {
    host.Inform(kStrDatabaseInUse);
    return {false, kStrDatabaseInUse};
  }
  return AskUserPassword(fs, host, user_directory, ask);
}

bool RoomForNewUser(const std::string& program_directory, Host& host) {
  if (UserRegistry(program_directory).CountUsers() < kMaxUsers) return true;
  host.Inform(kStrMaxUsers, Format(std::string(String(kStrMaxUsers)).c_str(), kMaxUsers));
  return false;
}

DialogOutcome DeleteUser(FileSystem& fs, Host& host, const std::string& program_directory,
                         const std::string& name, const PasswordPrompt& ask) {
  const std::string directory = MakeCurrentUser(program_directory, name).directory;
  if (IsDatabaseInUse(fs, directory)) {
    host.Inform(kStrDatabaseInUseNoDelete);
    return {false, kStrDatabaseInUseNoDelete};
  }
  DialogOutcome password = AskUserPassword(fs, host, directory, ask);
  if (!password.done) return password;
  if (!host.Ask(kStrDeleteUser)) return {};
  UserRegistry(program_directory).RemoveUser(name);
  if (HasPassword(fs, directory)) RemovePassword(fs, host, directory);
  DeleteWorkspace(fs, directory);
  return {true, 0};
}

}  // namespace tarvok
