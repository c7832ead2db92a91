// The rules for user names: at most eight bytes, the first blank typed is
// dropped, and two names are the same user when they are equal without regard
// to case.
#ifndef TARVOK_USERS_USER_NAME_H_
#define TARVOK_USERS_USER_NAME_H_

#include <string>
#include <string_view>

namespace tarvok {

// A user name is read into a 9-byte buffer: at most 8 bytes of text.
inline constexpr size_t kUserNameMax = 8;

// What the name edit yields: the typed text cut to kUserNameMax bytes (never
// inside a UTF-8 character), without its first blank. Blanks left at either
// end are dropped as well, because the registry could not give them back.
[[nodiscard]] std::string NormalizeUserName(std::string_view typed);

// Whether a and b name the same user: their first 9 bytes compared with ASCII
// letters folded.
[[nodiscard]] bool SameUserName(std::string_view a, std::string_view b);

// Whether a name can serve as the registry key, the section name and the
// directory name at once: not empty, not "." or "..", no path separator, no
// bracket or double quote (the registry's syntax), no control character, and
// not the name of the registry's own USERS section.
[[nodiscard]] bool IsUsableUserName(std::string_view name);

}  // namespace tarvok

#endif  // TARVOK_USERS_USER_NAME_H_
