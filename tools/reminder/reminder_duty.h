// The background reminder's duty: while the organizer is not running for a
// user, the organizer's own alarm check for that user - the alarms collected
// from the last-seen moment through now, then cleared, so each rings once.
//
// A user's data is opened only for the moment of one check, and not at all
// while another program holds it (the organizer, the batch interface), so
// that the organizer starts as it always does. The last-seen moment of each
// user is kept between checks and written to the registry after a check that
// collected something, as the organizer does when it closes.
#ifndef TARVOK_TOOLS_REMINDER_REMINDER_DUTY_H_
#define TARVOK_TOOLS_REMINDER_REMINDER_DUTY_H_

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/host.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "users/last_moment.h"

namespace tarvok {

// One desktop notification.
struct ReminderNotice {
  std::string user;
  std::string summary;
  std::string body;
  int sound = -1;  // the program sound to play with it; -1 none
};

class ReminderDuty {
 public:
  // `root` is the installation's directory; `host` takes what the checks
  // cannot tell anyone but a log (a damaged store, a failed write).
  ReminderDuty(std::string root, FileSystem& fs, Host& host, const Clock& clock);

  // One check of every registered user whose data is not in use. Each
  // collected alarm gives one notice; a user with a password gets a single
  // notice that only says an alarm of that user is due. A sound goes with
  // the last notice of a user when the check has a sound and that user's
  // Sound setting is on. Each notice goes to `deliver`; the user's alarms
  // are cleared only when every notice was delivered (false: nothing is
  // cleared and the next check offers them again). The Host's Fatal must
  // throw: that user is skipped until the next check. The notices of the
  // check are returned.
  using Deliver = std::function<bool(const ReminderNotice& notice)>;
  [[nodiscard]] std::vector<ReminderNotice> CheckAll(const Deliver& deliver);

 private:
  void CheckUser(const std::string& name, const Deliver& deliver,
                 std::vector<ReminderNotice>* notices);

  std::string root_;
  FileSystem& fs_;
  Host& host_;
  const Clock& clock_;
  // The last-seen moment of each user between checks; forgotten while the
  // user's data is in use, since the organizer then keeps it.
  std::map<std::string, Moment> last_seen_;
};

}  // namespace tarvok

#endif  // TARVOK_TOOLS_REMINDER_REMINDER_DUTY_H_
