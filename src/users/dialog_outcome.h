// What the core of a users dialog hands back to the dialog that draws it.
#ifndef TARVOK_USERS_DIALOG_OUTCOME_H_
#define TARVOK_USERS_DIALOG_OUTCOME_H_

#include <functional>
#include <optional>
#include <string>

namespace tarvok {

// The result of one button of a dialog. Any message has already been shown
// through the Host; its id is here so the dialog can place the focus.
struct DialogOutcome {
  bool done = false;  // the dialog ends (with 1)
  int message = 0;    // the message shown, 0 when none
};

// Asks the user for a password (the small password dialog): the typed text, or
// nullopt for Cancel.
using PasswordPrompt = std::function<std::optional<std::string>()>;

}  // namespace tarvok

#endif  // TARVOK_USERS_DIALOG_OUTCOME_H_
