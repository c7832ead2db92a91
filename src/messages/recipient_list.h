// The recipient list of the send dialog: the chosen user names in one text,
// separated by ",".
#ifndef TARVOK_MESSAGES_RECIPIENT_LIST_H_
#define TARVOK_MESSAGES_RECIPIENT_LIST_H_

#include <string>
#include <vector>

namespace tarvok {

// The names of the list in order (empty parts dropped).
[[nodiscard]] std::vector<std::string> SplitRecipients(const std::string& list);

// Whether `name` is one of the list's names. Whole names are compared
// (without regard to case, as user names are): "Ann" is not in "Anna".
[[nodiscard]] bool HasRecipient(const std::string& list, const std::string& name);

// Appends `name`: 0, or 1151 (nothing changed) when it is listed already.
[[nodiscard]] int AddRecipient(std::string& list, const std::string& name);

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_RECIPIENT_LIST_H_
