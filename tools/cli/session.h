// Logging a user in and opening their workspace, shared by every verb that
// works on a user's data.
#ifndef TARVOK_TOOLS_CLI_SESSION_H_
#define TARVOK_TOOLS_CLI_SESSION_H_

#include <memory>
#include <optional>

#include "cli.h"
#include "dates/today.h"
#include "platform/clock.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok::cli {

// Logs a user in: --user with the rules of Start in the users dialog (1052
// when the data is in use, 1050 for a wrong --password), else the default
// user as a start would take it. nullopt after a refusal (already printed).
std::optional<CurrentUser> LogIn(Context& context);

// The run's today: the sample user's fixed day, or --today. False after a
// refusal (already printed).
bool FixToday(const Context& context, const CurrentUser& user, Today& today);

// The machine's clock, or the moment a verb names (calendar alarms --now).
class SessionClock final : public Clock {
 public:
  [[nodiscard]] LocalDateTime Now() const override {
    return fixed_.has_value() ? *fixed_ : system_.Now();
  }
  void Fix(const LocalDateTime& now) { fixed_ = now; }

 private:
  SystemClock system_;
  std::optional<LocalDateTime> fixed_;
};

// A logged-in user's workspace, open for the run's today.
struct Session {
  SessionClock clock;
  Today today{clock};
  std::optional<CurrentUser> user;
  std::unique_ptr<Workspace> workspace;
};

// Logs in, fixes today and makes the workspace with every module, not yet
// open. 0, or 1 after a message.
int StartSession(Context& context, Session* session);
// StartSession, and the workspace opened. 0, or 1 after a message.
int OpenSession(Context& context, Session* session);

}  // namespace tarvok::cli

#endif  // TARVOK_TOOLS_CLI_SESSION_H_
