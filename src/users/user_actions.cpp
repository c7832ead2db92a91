#include "users/user_actions.h"

#include "common/format.h"
#include "common/string_table.h"
#include "users/current_user.h"
#include "users/password_file.h"
#include "users/user_messages.h"
#include "users/user_registry.h"
#include "users/workspace_files.h"

namespace tarvok {

DialogOutcome CheckUserStart(FileSystem& fs, Host& host, const std::string& user_directory,
                             const PasswordPrompt& ask) {
  if (IsDatabaseInUse(fs, user_directory)) {
    host.Inform(kMsgDatabaseInUse);
    return {false, kMsgDatabaseInUse};
  }
  if (HasPassword(fs, user_directory)) {
    std::optional<std::string> typed = ask ? ask() : std::nullopt;
    if (!typed) return {};
    if (!CheckPassword(fs, host, user_directory, *typed)) {
      host.Inform(kMsgIncorrectPassword);
      return {false, kMsgIncorrectPassword};
    }
  }
  return {true, 0};
}

bool RoomForNewUser(const std::string& program_directory, Host& host) {
  if (UserRegistry(program_directory).CountUsers() < kMaxUsers) return true;
  host.Inform(kMsgMaximumUsers, Format(std::string(String(kMsgMaximumUsers)).c_str(), kMaxUsers));
  return false;
}

DialogOutcome DeleteUser(FileSystem& fs, Host& host, const std::string& program_directory,
                         const std::string& name, const PasswordPrompt& ask) {
  const std::string directory = MakeCurrentUser(program_directory, name).directory;
  if (IsDatabaseInUse(fs, directory)) {
    host.Inform(kMsgDatabaseInUseNoDelete);
    return {false, kMsgDatabaseInUseNoDelete};
  }
  if (HasPassword(fs, directory)) {
    std::optional<std::string> typed = ask ? ask() : std::nullopt;
    if (!typed) return {};
    if (!CheckPassword(fs, host, directory, *typed)) {
      host.Inform(kMsgIncorrectPassword);
      return {false, kMsgIncorrectPassword};
    }
  }
  if (!host.Ask(kAskDeleteUser)) return {};
  UserRegistry(program_directory).RemoveUser(name);
  if (HasPassword(fs, directory)) RemovePassword(fs, host, directory);
  DeleteWorkspace(fs, directory);
  return {true, 0};
}

}  // namespace tarvok
