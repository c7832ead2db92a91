// The core of the "Number of Users" dialog (File, Users Options): whether the
// next start logs the current user in directly.
#ifndef TARVOK_USERS_USERS_OPTIONS_MODEL_H_
#define TARVOK_USERS_USERS_OPTIONS_MODEL_H_

#include <string>

#include "users/current_user.h"

namespace tarvok {

class UsersOptionsModel {
 public:
  static constexpr int kOnlyOneUser = 101;
  static constexpr int kMoreThanOneUser = 102;
  static constexpr int kText = 2125;
  static constexpr int kHelpButton = 4321;

  // Opens with "Only one user" checked when a default user exists.
  explicit UsersOptionsModel(const CurrentUser& user);

  [[nodiscard]] bool only_one_user() const { return only_one_user_; }
  // A click on one of the radio buttons.
  void Choose(int button) { only_one_user_ = button == kOnlyOneUser; }
  // The text under the buttons: string 500 or 501.
  [[nodiscard]] std::string Text() const;
  // OK: the current user becomes the default user, or nobody is. False when
  // the registry did not take it (the caller shows message 8002).
  [[nodiscard]] bool Ok() const;

  // Help: the main help file at the key of string 7017.
  [[nodiscard]] static std::string HelpKey();

 private:
  CurrentUser user_;
  bool only_one_user_;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_USERS_OPTIONS_MODEL_H_
