#include "users/user_actions.h"

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "users/current_user.h"
#include "users/password_file.h"
#include "users/user_registry.h"
#include "users/workspace_files.h"

namespace tarvok {
namespace {

// The password asked once before acting for a user: done when the user has
// none or typed it right; nothing for Cancel; message 1050 for a wrong text.
DialogOutcome AskUserPassword(FileSystem& fs, Host& host, const std::string& user_directory,
                              const PasswordPrompt& ask) {
  if (!HasPassword(fs, user_directory)) return {true, 0};
  if (PasswordDamaged(fs, user_directory)) {
    // No text can open a damaged file; asking would only refuse again.
    host.Inform(kStrPasswordDamaged);
    return {false, kStrPasswordDamaged};
  }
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
  ReportNoRoom(host);
  return false;
}

void ReportNoRoom(Host& host) {
  host.Inform(kStrMaxUsers, Format(std::string(String(kStrMaxUsers)).c_str(), kMaxUsers));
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
  // The registry first: a user it still lists must keep their files, and a
  // user it no longer lists is deleted even if a file stays behind.
  if (!UserRegistry(program_directory, fs).RemoveUser(name)) {
    host.Inform(kStrRegistryWriteFailed);
    return {false, kStrRegistryWriteFailed};
  }
  bool removed = !HasPassword(fs, directory) || fs.Remove(JoinPath(directory, kPasswordFileName));
  removed &= DeleteWorkspace(fs, directory);
  if (!removed) host.Inform(kStrUserFilesRemain);
  return {true, 0};
}

}  // namespace tarvok
