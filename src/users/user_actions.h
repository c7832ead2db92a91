// What the users dialog does for one chosen user, callable on its own (the
// batch interface uses these too): the start checks, the room for a new
// user, and the deletion of a user.
#ifndef TARVOK_USERS_USER_ACTIONS_H_
#define TARVOK_USERS_USER_ACTIONS_H_

#include <string>

#include "common/host.h"
#include "platform/file.h"
#include "users/dialog_outcome.h"

namespace tarvok {

// Start of the users dialog for the user whose directory is `user_directory`,
// before the default mark is touched: message 1052 when the data is in use;
// with a password, `ask` is called once: Cancel leaves the dialog as it is
// (message 0), a wrong text gives message 1050. done when the user may start.
// A damaged password file refuses with message 8003.
[[nodiscard]] DialogOutcome CheckUserStart(FileSystem& fs, Host& host,
                                           const std::string& user_directory,
                                           const PasswordPrompt& ask);

// Whether one more user may be created; otherwise string 1165 filled with the
// maximum is shown and false returned.
[[nodiscard]] bool RoomForNewUser(const std::string& program_directory, Host& host);
// Shows string 1165 filled with the maximum.
void ReportNoRoom(Host& host);

// Delete User for the registered user `name`: message 1054 when the data is
// in use; with a password, `ask` is called once (Cancel: nothing happens; a
// wrong text: message 1050; a damaged password file: message 8003); then
// question 1143. On Yes the user's section and number leave the registry
// (LASTUSER becomes the highest number left, 0 when none); only when that was
// written are org.fl and the Workspace deleted (a file that stays is reported
// with message 8008); done. A registry that cannot be written: message 8002,
// nothing deleted.
[[nodiscard]] DialogOutcome DeleteUser(FileSystem& fs, Host& host,
                                       const std::string& program_directory,
                                       const std::string& name, const PasswordPrompt& ask);

}  // namespace tarvok

#endif  // TARVOK_USERS_USER_ACTIONS_H_
