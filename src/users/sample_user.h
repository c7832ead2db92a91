// The sample user: whoever is named "Example" works on a fixed day.
#ifndef TARVOK_USERS_SAMPLE_USER_H_
#define TARVOK_USERS_SAMPLE_USER_H_

#include <string>

#include "dates/today.h"

namespace tarvok {

// When `user_name` is the sample user's name, fixes today to 3 June 1996 for
// the rest of the run and returns true.
[[nodiscard]] bool FixTodayForSampleUser(const std::string& user_name, Today& today);

}  // namespace tarvok

#endif  // TARVOK_USERS_SAMPLE_USER_H_
