// The consistency check of a mailbox, for the workspace check: the count
// against the slots in use, the slots against last_message, and slots that
// cannot be read.
#ifndef TARVOK_MESSAGES_MAILBOX_CHECK_H_
#define TARVOK_MESSAGES_MAILBOX_CHECK_H_

#include <string>
#include <vector>

#include "platform/profile_text.h"

namespace tarvok {

// One line per problem, each starting with "user.mli: "; empty when all is
// well.
[[nodiscard]] std::vector<std::string> CheckMailbox(const ProfileText& text);

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MAILBOX_CHECK_H_
