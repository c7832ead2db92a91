/*
 * Fixes today to the sample user's date only when the name matches it exactly, case included.
 */
#include "common/string_ids.h"
#include "users/sample_user.h"

#include "common/string_table.h"

namespace tarvok {

bool FixTodayForSampleUser(const std::string& user_name, Today& today) {
  if (user_name != String(kStrSampleUser)) return false;
  return today.SetFixed(kSampleUserToday) == 1;
}

}  // namespace tarvok
