#include "users/user_actions.h"

#include "common/format.h"
#include "common/string_table.h"
#include "users/current_user.h"
#include "users/password_file.h"
#include "users/user_messages.h"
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
    host.Inform(kMsgIncorrectPassword);
    return {false, kMsgIncorrectPassword};
  }
  return {true, 0};
}

}  // namespace

DialogOutcome CheckUserStart(FileSystem& fs, Host& host, const std::string& user_directory,
                             const PasswordPrompt& ask) {
  if (IsDatabaseInUse(fs, user_directory)) {
    host.Inform(kMsgDatabaseInUse);
    return {false, kMsgDatabaseInUse};
  }
  return AskUserPassword(fs, host, user_directory, ask);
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
  DialogOutcome password = AskUserPassword(fs, host, directory, ask);
  if (!password.done) return password;
  if (!host.Ask(kAskDeleteUser)) return {};
  UserRegistry(program_directory).RemoveUser(name);
  if (HasPassword(fs, directory)) RemovePassword(fs, host, directory);
  DeleteWorkspace(fs, directory);
  return {true, 0};
}

}  // namespace tarvok
