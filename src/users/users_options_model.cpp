/*
 * Keeps the "Number of Users" choice. The constructor reads whether the registry names a default
 * user, Text picks the matching string, and Ok writes the choice back.
 */
#include "users/users_options_model.h"

#include "common/string_ids.h"
#include "common/string_table.h"
#include "users/user_registry.h"

namespace tarvok {

UsersOptionsModel::UsersOptionsModel(const CurrentUser& user)
    : user_(user),
      only_one_user_(UserRegistry(user.program_directory).FindDefaultUser().has_value()) {}

std::string UsersOptionsModel::Text() const {
  return std::string(String(only_one_user_ ? kStrUsersOneUser : kStrUsersManyUsers));
}

bool UsersOptionsModel::Ok() const {
  // 1 makes the current user the default; -1 leaves nobody as the default.
  return UserRegistry(user_.program_directory).SetDefaultUser(only_one_user_ ? 1 : -1, user_.name);
}

std::string UsersOptionsModel::HelpKey() { return std::string(String(kStrHelpUsers)); }

}  // namespace tarvok
