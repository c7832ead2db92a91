// The password file org.fl in a user's directory.
//
//   OFFSET  SIZE  DESCRIPTION
//        0    20  the password text (1 to 19 bytes) followed by zero bytes
//
// A user has a password exactly when the file exists. The text is stored as
// typed. The file is created readable and writable by its owner only, and is
// always written whole (a new file renamed into place), so a full disk or a
// crash leaves the old password or none, never a part. A file of any other
// size is damaged: no text opens it, and deleting the password clears it.
#ifndef TARVOK_USERS_PASSWORD_FILE_H_
#define TARVOK_USERS_PASSWORD_FILE_H_

#include <string>
#include <string_view>

#include "common/host.h"
#include "platform/file.h"

namespace tarvok {

// Frozen layout (stored in files: do not change).
inline constexpr char kPasswordFileName[] = "org.fl";
inline constexpr size_t kPasswordFileSize = 20;
inline constexpr size_t kPasswordMax = 19;  // the edits take at most 19 characters

// What a password edit yields: the typed text cut to kPasswordMax bytes,
// never inside a UTF-8 character.
[[nodiscard]] std::string PasswordAsTyped(std::string_view typed);

[[nodiscard]] bool HasPassword(FileSystem& fs, const std::string& user_directory);

// Whether the stored password file is damaged (not 20 bytes long).
[[nodiscard]] bool PasswordDamaged(FileSystem& fs, const std::string& user_directory);

// True when `text` (as the edit yields it) equals the stored password (same
// length, same bytes, case significant). The stored text ends at its first
// zero byte, so a file of zero bytes holds the empty text, which only the
// empty text matches. A damaged file matches nothing (the callers report it
// with message 8003); a file that cannot be opened or read is the fatal error
// 1116.
[[nodiscard]] bool CheckPassword(FileSystem& fs, Host& host, const std::string& user_directory,
                                 std::string_view text);

// Stores `text` zero-padded to 20 bytes in place of the old file. A failure
// shows message 1117, leaves the old file as it was and returns false.
[[nodiscard]] bool SetPassword(FileSystem& fs, Host& host, const std::string& user_directory,
                               std::string_view text);

// Deletes the file. A failure shows message 1118 and returns false.
[[nodiscard]] bool RemovePassword(FileSystem& fs, Host& host, const std::string& user_directory);

}  // namespace tarvok

#endif  // TARVOK_USERS_PASSWORD_FILE_H_
